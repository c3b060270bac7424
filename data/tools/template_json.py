"""What the template and scene generators share: an object node, a reference to an object (or one
of its components) by path, and writing a data file the way the game's loader and the repository
keep them (UTF-8, one-space indent, a final newline)."""
import json
import os

DATA = os.path.join(os.path.dirname(__file__), "..")


def node(name, r=None, comps=None, children=None, active=True):
    d = {"name": name}
    if not active:
        d["active"] = False
    if r is not None:
        d["rect"] = r
    if comps:
        d["components"] = comps
    if children:
        d["children"] = children
    return d


def ref(path, comp=None):
    r = {"ref": path}
    if comp:
        r["component"] = comp
    return r


def write(path, data):
    """Writes data to path, relative to the data folder."""
    full = os.path.join(DATA, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")
