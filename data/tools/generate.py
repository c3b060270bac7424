#!/usr/bin/python3
"""Regenerates every generated file of the data folder, or checks that the committed files are what
the generators write.

    /usr/bin/python3 data/tools/generate.py            # regenerate data/ in place
    /usr/bin/python3 data/tools/generate.py --check    # regenerate a temporary copy; fail on any difference

A new generator is a data/tools/gen_<what>.py with a main() run under `if __name__ == "__main__"`;
it imports `common` for what generators share (never another generator) and joins GENERATORS below,
after the generators whose output it reads. The check fails on a gen_*.py missing from the list and
on a generator importing another one.
"""
import ast
import difflib
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
import time

TOOLS = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(TOOLS)

# In the order they run: each one after those whose files it reads.
GENERATORS = [
    "gen_data",  # the design tables, balance constants, data scene and event templates: the others read the tables
    "gen_sounds",
    "gen_battle_art",
    "gen_battle_scene",
    "gen_skeletons",
    "gen_title_art",
    "gen_tutorial",
    "gen_app_ui",
    "gen_ui_art",
    "gen_ui_art_presents",  # the glory icons frame the faces gen_ui_art draws
    "gen_ui_art_panels",
    "gen_overlay_art",
    "gen_ui_overlays",
    "gen_ui_menu_prefabs",  # lists the pictures the art generators drew
    "gen_modes_art",
    "gen_modes_ui",
    "gen_raids_art",
    "gen_ui_windows",  # the reward and record windows, on the menus' pictures
    "gen_ui_museum",  # the museum and the small windows: reads the book tables and the faces
    "gen_ui_dolls",  # the doll window, on the menus' pictures and the doll table
    "gen_ui_points",  # the travel-point panel and window, on the menus' pictures
]

# What no generator writes: edited by hand (files, or folders with everything under them).
HAND_MADE = [
    "tools/",
    "text/TextTable.txt",
    "text/TextEvent.txt",
    "replays/",
    "engine_demo/",
    "engine_ui_demo/",
    "framework_ui_test/",
]


def run_all(tools, verbose):
    for name in GENERATORS:
        start = time.monotonic()
        proc = subprocess.run([sys.executable, "-B", os.path.join(tools, name + ".py")], cwd=tools,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if proc.returncode != 0:
            sys.stdout.write(proc.stdout)
            print(f"generate: {name} failed (exit {proc.returncode})")
            return False
        if verbose:
            print(f"generate: {name} {time.monotonic() - start:.2f} s")
    return True


def layout_problems():
    """Every generator is in the list, and none imports another."""
    problems = []
    present = sorted(f[:-3] for f in os.listdir(TOOLS) if f.startswith("gen_") and f.endswith(".py"))
    for name in present:
        if name not in GENERATORS:
            problems.append(f"{name}.py is not in GENERATORS of data/tools/generate.py")
        with open(os.path.join(TOOLS, name + ".py"), encoding="utf-8") as f:
            tree = ast.parse(f.read(), name)
        for n in ast.walk(tree):
            mods = [a.name for a in n.names] if isinstance(n, ast.Import) else \
                [n.module or ""] if isinstance(n, ast.ImportFrom) else []
            for m in mods:
                if m.startswith("gen_"):
                    problems.append(f"{name}.py imports the generator {m}: move what they share into common.py")
        if "__import__(" in open(os.path.join(TOOLS, name + ".py"), encoding="utf-8").read():
            problems.append(f"{name}.py imports by __import__: import common instead")
    for name in GENERATORS:
        if name not in present:
            problems.append(f"GENERATORS names {name}, which does not exist")
    return problems


def all_files(top):
    out = []
    for root, dirs, files in os.walk(top):
        dirs[:] = [d for d in dirs if d != "__pycache__"]
        out += [os.path.relpath(os.path.join(root, f), top).replace(os.sep, "/") for f in files]
    return sorted(out)


def differences(a, b):
    """Files whose bytes differ between the trees a (committed) and b (regenerated), and files only in b."""
    ours = set(all_files(a))
    changed = [rel for rel in sorted(ours) if os.path.isfile(os.path.join(b, rel))
               and not filecmp.cmp(os.path.join(a, rel), os.path.join(b, rel), shallow=False)]
    added = [rel for rel in all_files(b) if rel not in ours]
    return changed, added


def show_text_diff(a, b, rel, limit=20):
    try:
        with open(os.path.join(a, rel), encoding="utf-8") as f:
            old = f.readlines()
        with open(os.path.join(b, rel), encoding="utf-8") as f:
            new = f.readlines()
    except (UnicodeDecodeError, OSError):
        return
    lines = list(difflib.unified_diff(old, new, "committed/" + rel, "regenerated/" + rel, n=1))
    sys.stdout.writelines(lines[:limit])
    if len(lines) > limit:
        print(f"... ({len(lines) - limit} more diff lines)")


def check():
    start = time.monotonic()
    problems = layout_problems()
    for p in problems:
        print("generate: " + p)
    with tempfile.TemporaryDirectory(prefix="zb-regen-") as tmp:
        copy = os.path.join(tmp, "data")
        shutil.copytree(DATA, copy, ignore=shutil.ignore_patterns("__pycache__"))
        # Dated to the epoch, a copied file still dated so afterwards was written by no generator.
        for root, _, files in os.walk(copy):
            for f in files:
                os.utime(os.path.join(root, f), (0, 0))
        if not run_all(os.path.join(copy, "tools"), False):
            return 1
        changed, added = differences(DATA, copy)
        unwritten = [rel for rel in all_files(copy) if os.stat(os.path.join(copy, rel)).st_mtime == 0
                     and not any(rel == h or (h.endswith("/") and rel.startswith(h)) for h in HAND_MADE)]
        for rel in changed:
            print(f"generate: data/{rel} differs from what the generators write")
        for rel in changed[:3]:
            show_text_diff(DATA, copy, rel)
        for rel in added:
            print(f"generate: data/{rel} is generated but not committed")
        for rel in unwritten:
            print(f"generate: data/{rel} is written by no generator (left over? if made by hand, add it to HAND_MADE)")
    bad = problems or changed or added or unwritten
    print(f"generate: {len(GENERATORS)} generators, {'FAILED' if bad else 'no difference'} "
          f"({time.monotonic() - start:.1f} s)")
    if bad:
        print("generate: run /usr/bin/python3 data/tools/generate.py and commit what it writes")
    return 1 if bad else 0


def main():
    if "--check" in sys.argv[1:]:
        return check()
    return 0 if run_all(TOOLS, True) else 1


if __name__ == "__main__":
    sys.exit(main())
