"""Small writer for the design-table text formats: a comma-separated table with its string table.

A table is built column by column (id, type word), then row by row. A cell of a "text" column is
given as a (key, text) pair or as a bare key already added with add_text(); the key goes into the
table and the text into its string table. The files are written as UTF-8 without a byte-order
mark, with LF line ends.
"""

import os


class Table:
    def __init__(self, name, columns):
        # columns: list of (column id, type word)
        self.name = name
        self.columns = list(columns)
        self.rows = []
        self.strings = {}  # key -> text, insertion ordered
        self.declared_rows = None

    def add_text(self, key, text):
        if key in self.strings and self.strings[key] != text:
            raise ValueError(f"{self.name}: key {key} given two texts")
        if "\n" in text or "\r" in text:
            raise ValueError(f"{self.name}: key {key}: use \\n, not a real line break")
        self.strings[key] = text
        return key

    def row(self, **cells):
        ids = [c for c, _ in self.columns]
        unknown = set(cells) - set(ids)
        if unknown:
            raise ValueError(f"{self.name}: unknown columns {sorted(unknown)}")
        out = []
        for cid, ctype in self.columns:
            if cid not in cells:
                raise ValueError(f"{self.name}: row {len(self.rows)} lacks {cid}")
            v = cells[cid]
            if ctype == "text":
                if isinstance(v, tuple):
                    key, text = v
                    self.add_text(key, text)
                    v = key
                elif v == "none":
                    self.add_text("none", "none")
                elif v not in self.strings:
                    raise ValueError(f"{self.name}: text key {v} has no text")
            v = fmt(v)
            if "," in v or "\n" in v:
                raise ValueError(f"{self.name}: cell {cid}={v!r} holds a separator")
            out.append(v)
        self.rows.append(out)

    def write(self, folder):
        os.makedirs(folder, exist_ok=True)
        n = self.declared_rows if self.declared_rows is not None else len(self.rows)
        lines = [f"{len(self.columns)},{n}",
                 ",".join(t for _, t in self.columns),
                 ",".join(c for c, _ in self.columns)]
        lines += [",".join(r) for r in self.rows]
        write_text(os.path.join(folder, self.name + ".csv"), "\n".join(lines) + "\n")
        write_dict(os.path.join(folder, self.name + "_String.txt"), self.strings,
                   f"{self.name}: texts of the table's text cells")


def fmt(v):
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, float):
        s = repr(v)
        if s.endswith(".0"):
            s = s[:-2]
        return s
    if isinstance(v, (list, tuple)):
        return ";".join(fmt(x) for x in v) if v else "none"
    return str(v)


def write_text(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def write_dict(path, entries, comment):
    lines = [f"// {comment}"]
    for k, v in entries.items():
        if "=" in k or k != k.strip() or not k:
            raise ValueError(f"{path}: bad key {k!r}")
        if v.startswith("=") or "==" in v:
            raise ValueError(f"{path}: value of {k} begins with '=' or holds '=='")
        if "\n" in v:
            raise ValueError(f"{path}: value of {k} holds a real line break")
        lines.append(f"{k}={v}")
    write_text(path, "\n".join(lines) + "\n")
