#!/usr/bin/env python3
"""The tour's gallery, for scripts/tour-screens.

  tour_gallery.py replay STEPS TOUR OUT...  writes each TOUR with a "shot" after each step (each
                                          'expect': the window it waited for is open) to its OUT,
                                          and the steps' names, captions and replay to STEPS
                                          (tab-separated), numbered on across the replays
  tour_gallery.py gallery STEPS DIR SIZE...  shrinks each size's pictures in DIR/SIZE/ into
                                          docs/tour/ and writes docs/tour/README.md

A step's caption is the comment line "# shows: ..." right before its 'expect' (what the player sees
at that moment); a step without one falls back to the comment that opens its group of lines and the
object it waited for, with a warning."""
import os
import re
import sys

OUT = "docs/tour"


def slug(text, n):
    words = re.findall(r"[a-z0-9]+", text.lower())[-4:]
    return "%03d-%s" % (n, "-".join(words) or "step")


def caption(comment_lines):
    text = " ".join(c.lstrip("# ").strip() for c in comment_lines)
    # The first sentence says what the step shows.
    m = re.match(r"(.+?[.:;])(\s|$)", text)
    return (m.group(1) if m else text).rstrip(".:;")


SHOWS = re.compile(r"^#\s*shows:\s*(.*)$")


def replay(src, dst, steps):
    lines = open(src, encoding="utf-8").read().splitlines()
    part = os.path.splitext(os.path.basename(src))[0]
    out, comment, group, shows = [], [], [], None
    for number, line in enumerate(lines, 1):
        stripped = line.strip()
        out.append(line)
        m = SHOWS.match(stripped)
        if m:
            shows = m.group(1).strip()
            continue
        if stripped.startswith("#"):
            # The two parts' marker line is no caption.
            if not stripped.startswith("# ----"):
                comment.append(stripped)
            continue
        if comment:
            group, comment = comment, []
        m = re.match(r"^\+?\d+\s+(within\s+\d+\s+)?expect\s+(.*)$", stripped)
        if m:
            # What the step shows: its group's caption and the object it waited for.
            shown = "/".join(m.group(2).split("/")[-2:])
            if shows:
                cap = shows
            else:
                cap = "%s: %s" % (caption(group), shown) if group else shown
                print("%s:%d: this step has no '# shows:' line" % (src, number), file=sys.stderr)
            name = slug(shown, len(steps) + 1)
            out.append("+20 shot " + name)
            steps.append((name, cap, part))
        # A "shows" line belongs to the next 'expect' only.
        shows = None
    with open(dst, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def replays(steps_path, pairs):
    # One numbering across the replays, so the returning player's steps follow the first tour's.
    steps = []
    for src, dst in zip(pairs[::2], pairs[1::2]):
        replay(src, dst, steps)
    with open(steps_path, "w", encoding="utf-8") as f:
        for name, cap, part in steps:
            f.write(f"{name}\t{cap}\t{part}\n")


# The heading over each replay's steps, in the list and in the table.
PARTS = {
    "tour": "A new account (`data/replays/tour.txt`)",
    "tour-return": "The returning player (`data/replays/tour-return.txt`)",
}


def gallery(steps_path, shots, sizes):
    from PIL import Image

    steps = [l.rstrip("\n").split("\t") for l in open(steps_path, encoding="utf-8") if l.strip()]
    os.makedirs(OUT, exist_ok=True)
    for f in os.listdir(OUT):
        if f.endswith(".png"):
            os.remove(os.path.join(OUT, f))
    rows = []
    for name, cap, part in steps:
        cells = []
        for size in sizes:
            src = os.path.join(shots, size, "tour-%s.png" % name)
            if not os.path.exists(src):
                cells.append("(not reached)")
                continue
            dst = "%s-%s.png" % (name, size)
            # A palette of 256 colours keeps the flat UI pictures small.
            Image.open(src).convert("RGB").quantize(256).save(os.path.join(OUT, dst), optimize=True)
            cells.append("![%s](%s)" % (cap, dst))
        rows.append((name, cap, part, cells))
    with open(os.path.join(OUT, "README.md"), "w", encoding="utf-8") as f:
        f.write("# The tour, step by step\n\n")
        f.write("`data/replays/tour.txt`, then `data/replays/tour-return.txt` on the same server database\n")
        f.write("and save folder, played in a real window (Xvfb) against a fresh local server with every\n")
        f.write("feature switch on, by `scripts/tour-screens`: one picture a step, at both shapes, taken once\n")
        f.write("the step's window is open and no fade shows, numbered on through both replays.\n")
        header = "| step | %s |\n| --- | %s |\n" % (" | ".join(s.replace("x", " x ") for s in sizes),
                                                  " | ".join("---" for _ in sizes))
        for section in ("list", "table"):
            last = None
            for name, cap, part, cells in rows:
                if part != last:
                    title = PARTS.get(part, part)
                    if section == "list":
                        f.write("\n## %s\n\n" % title)
                    else:
                        f.write("\n## Pictures: %s\n\n%s" % (title[0].lower() + title[1:], header))
                    last = part
                if section == "list":
                    f.write("%s. %s\n" % (int(name[:3]), cap))
                else:
                    f.write("| %d | %s |\n" % (int(name[:3]), " | ".join(cells)))

if __name__ == "__main__":
    if sys.argv[1] == "replay":
        replays(sys.argv[2], sys.argv[3:])
    else:
        gallery(sys.argv[2], sys.argv[3], sys.argv[4:])
