#!/usr/bin/env python3
"""Pixel checks on a screenshot of the game, for tools/desktop_check.sh.

  desktop_pixels.py frame|seams SCREENSHOT WIDTH HEIGHT X Y W H

X, Y, W, H: where the 800 x 600 screen should be on the WIDTH x HEIGHT
display. Exits non-zero when the check fails. Reads the picture as raw RGB
through ImageMagick's convert.
"""
import subprocess, sys
kind, path, w, h, px, py, pw, ph = sys.argv[1], sys.argv[2], *map(int, sys.argv[3:9])
raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True).stdout
def at(x, y):
    i = (y * w + x) * 3
    return raw[i:i + 3]
def lit(c):
    return max(c) > 24
if kind == "frame":
    # Inside the screen: never black along its four edges (the pictures fill
    # it); outside: black bars.
    bad = []
    for t in range(0, 101, 5):
        for x, y in ((px + (pw - 1) * t // 100, py + 1), (px + (pw - 1) * t // 100, py + ph - 2),
                     (px + 1, py + (ph - 1) * t // 100), (px + pw - 2, py + (ph - 1) * t // 100)):
            if not lit(at(x, y)): bad.append(("dark inside", x, y))
        for x, y in ((px - 2, py + (ph - 1) * t // 100), (px + pw + 1, py + (ph - 1) * t // 100),
                     (px + (pw - 1) * t // 100, py - 2), (px + (pw - 1) * t // 100, py + ph + 1)):
            if 0 <= x < w and 0 <= y < h and lit(at(x, y)): bad.append(("lit outside", x, y))
    print("%d edge points wrong %s" % (len(bad), bad[:6]))
    sys.exit(1 if bad else 0)
if kind == "seams":
    # A seam is a thin line along a button's edge: there the pixels stand out
    # of line with the pixels just inside and just outside them (darker or
    # lighter than both) nearly all along the edge, where the picture's own
    # details cross the edge only here and there. So per edge the median.
    s = pw / 800
    buttons = [(45, 66, 136, 320), (267, 24, 84, 140), (575, 460, 158, 99), (494, 12, 90, 114),
               (419, 155, 77, 86)]
    def out_of_line(x, y, dx, dy):
        a, b, c = at(x - 3 * dx, y - 3 * dy), at(x + 3 * dx, y + 3 * dy), at(x, y)
        return max(max(0, min(a[k], b[k]) - c[k], c[k] - max(a[k], b[k])) for k in range(3))
    worst = (0, None)
    for bx, by, bw, bh in buttons:
        x0, y0 = px + bx * s, py + by * s
        x1, y1 = px + (bx + bw) * s, py + (by + bh) * s
        xs = [round(x0 + (x1 - x0) * t / 100) for t in range(10, 91, 2)]
        ys = [round(y0 + (y1 - y0) * t / 100) for t in range(10, 91, 2)]
        sides = {"top": [(x, round(y0), 0, 1) for x in xs],
                 "bottom": [(x, round(y1) - 1, 0, 1) for x in xs],
                 "left": [(round(x0), y, 1, 0) for y in ys],
                 "right": [(round(x1) - 1, y, 1, 0) for y in ys]}
        for name, points in sides.items():
            points = [p for p in points if 4 <= p[0] < w - 4 and 4 <= p[1] < h - 4]
            if not points: continue
            for e in (-1, 0, 1):
                v = sorted(out_of_line(x + dx * e, y + dy * e, dx, dy) for x, y, dx, dy in points)
                m = v[len(v) // 2]
                if m > worst[0]: worst = (m, "%s edge of the button at %d,%d" % (name, bx, by))
    print("largest median step out of line along a button edge: %d (%s)" % worst)
    sys.exit(1 if worst[0] > 8 else 0)
