#!/usr/bin/env python3
"""Checks a screenshot of the main screen at rest (no tab open, three equal strips) against the
strips' own backgrounds: the castle band must look like the castle's picture and not the dungeon's,
and no band may be a bare clear colour. With --dungeon the dungeon band is checked the same way
(leave it out while the tutorial's guide covers that band).

The comparison is by rows: each band is cut into horizontal slices, each slice's median colour is
taken (fighters and labels move, the background's rows stay), and the profile is correlated with
the picture's own. Correlation ignores the tutorial mask's dimming.

Only the standard library: PNG decoding by zlib."""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise SystemExit(f'{path}: not a PNG')
    pos, idat = 8, b''
    while pos < len(data):
        n, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if kind == b'IHDR':
            w, h, depth, ctype, _, _, interlace = struct.unpack('>IIBBBBB', body)
            if depth != 8 or interlace != 0 or ctype not in (2, 6):
                raise SystemExit(f'{path}: only 8-bit RGB or RGBA, not interlaced')
            bpp = 3 if ctype == 2 else 4
        elif kind == b'IDAT':
            idat += body
    raw = zlib.decompress(idat)
    stride = w * bpp
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(h):
        f = raw[i]
        line = bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if f == 1:
                line[x] = (line[x] + a) & 255
            elif f == 2:
                line[x] = (line[x] + b) & 255
            elif f == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * bpp:x * bpp + 3]) for x in range(w)])
        prev = line
    return w, h, rows


def profile(rows, y0, y1, slices=24):
    out = []
    for k in range(slices):
        a = y0 + (y1 - y0) * k // slices
        b = max(a + 1, y0 + (y1 - y0) * (k + 1) // slices)
        px = [p for r in rows[a:b] for p in r[::3]]
        out.append(tuple(sorted(p[c] for p in px)[len(px) // 2] for c in range(3)))
    return out


def corr(p, q):
    xs = [v for t in p for v in t]
    ys = [v for t in q for v in t]
    mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
    sx = sum((x - mx) ** 2 for x in xs) ** .5
    sy = sum((y - my) ** 2 for y in ys) ** .5
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / (sx * sy) if sx and sy else 0.0


def flat_share(rows, y0, y1):
    counts = {}
    for r in rows[y0:y1]:
        for p in r[::2]:
            counts[p] = counts.get(p, 0) + 1
    return max(counts.values()) / sum(counts.values())


def main():
    args = sys.argv[1:]
    check_dungeon = '--dungeon' in args
    args = [a for a in args if a != '--dungeon']
    if len(args) != 3:
        raise SystemExit('usage: frame_check.py SHOT.png CASTLE_BG.png DUNGEON_BG.png [--dungeon]')
    shot, castle_bg, dungeon_bg = args
    _, ch, crows = read_png(castle_bg)
    _, dh, drows = read_png(dungeon_bg)
    # Each band's sky is left out on both sides (the top 30 % of the band and of the pictures): the
    # travel-point panel stands over the castle's, and the speech balloons float over both.
    sky = 0.3
    # As many rows a slice as the whole band's 24 slices have.
    want_castle = profile(crows, int(ch * sky), ch, slices=16)
    want_dungeon = profile(drows, int(dh * sky), dh, slices=16)
    w, h, rows = read_png(shot)
    if abs(h / w - 16 / 9) > 0.01:
        raise SystemExit(f'{shot}: the bands are placed for a 9:16 screen, not {w} x {h}')
    # A 9:16 screen's three strips at rest: castle, dungeon, buildings, under a top bar of 120/1280.
    bands = {'castle': (0.078125, 0.359375), 'dungeon': (0.359375, 0.640625)}
    faults = []
    for name, (top, bottom) in bands.items():
        y0, y1 = int(h * top), int(h * bottom)
        flat = flat_share(rows, y0, y1)
        if flat > 0.6:
            faults.append(f'the {name} band is {flat:.0%} one colour (nothing drawn there)')
        if name == 'dungeon' and not check_dungeon:
            continue
        band = profile(rows, int(h * (top + (bottom - top) * sky)), y1, slices=16)
        own, other = (want_castle, want_dungeon) if name == 'castle' else (want_dungeon, want_castle)
        c_own, c_other = corr(band, own), corr(band, other)
        print(f'{shot}: {name} band: like its own picture {c_own:.2f}, like the other strip\'s {c_other:.2f}')
        if c_own < 0.85 or c_own < c_other + 0.05:
            faults.append(f'the {name} band does not show its own picture ({c_own:.2f} against {c_other:.2f})')
    for f in faults:
        print(f'{shot}: {f}')
    sys.exit(1 if faults else 0)


if __name__ == '__main__':
    main()
