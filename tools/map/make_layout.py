#!/usr/bin/env python3
"""Writes data/map/layout.json: the cemetery path of the map.

Ten chapters climb the map from the bottom; each has a title and two rows of
tombstones, the rows alternating direction so the path snakes upwards. Stones
mark the path between tombstones, candles stand beside it, and graves and
trees fill the sides. Map units: x from the centre, y from the top (all
negative), 1800 x 6764 in all, of which the band 523..6241 below the top is
ever on screen. Run it again after changing the numbers below; the output is
the same on every run.
"""
import json
import math
import os
import random

WIDTH, HEIGHT = 1800, 6764
TOP_SHOWN, BOTTOM_SHOWN = -523, -6241
FIRST_TITLE, CHAPTER_STEP = -6170, 560
ROW1, ROW2 = 140, 350
CHAPTER_LEVELS = [(1, 11)] + [(12 + 10 * i, 21 + 10 * i) for i in range(8)] + [(92, 100)]
TILE_W, TILE_H = 1800, 960

rnd = random.Random(7)
pieces, chapters, tombstones = [], [], []


def piece(sprite, x, y, w, h, rotation=0.0, flip=False):
    pieces.append({"Sprite": sprite, "X": round(x, 1), "Y": round(y, 1), "Width": w, "Height": h,
                   "Rotation": round(rotation, 1), "FlipX": flip})


def row_xs(n):
    step = 180 if n <= 5 else 150
    return [(i - (n - 1) / 2) * step for i in range(n)]


# Ground tiles from the top of what is shown to below its bottom.
y = TOP_SHOWN + 20
while y > BOTTOM_SHOWN - TILE_H:
    piece("map_ground", 0, y - TILE_H / 2, TILE_W, TILE_H)
    y -= TILE_H
piece("map_gate", 0, TOP_SHOWN - 210, 900, 420)

row = 0
spots = []
for c, (first, last) in enumerate(CHAPTER_LEVELS, start=1):
    title = FIRST_TITLE + (c - 1) * CHAPTER_STEP
    chapters.append({"Chapter": c, "X": 0, "Y": title})
    levels = list(range(first, last + 1))
    split = 5
    for part, base in ((levels[:split], ROW1), (levels[split:], ROW2)):
        xs = row_xs(len(part))
        if row % 2:
            xs = xs[::-1]
        for i, level in enumerate(part):
            wobble = 14 * math.sin(level * 1.7)
            spot = (xs[i], title + base + wobble)
            tombstones.append({"Level": level, "X": round(spot[0], 1), "Y": round(spot[1], 1)})
            spots.append(spot)
        row += 1

# Stones along the path: straight within a row, a curve round the end between rows.
for (x0, y0), (x1, y1) in zip(spots, spots[1:]):
    if abs(y1 - y0) < 60:
        points = [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t - 18) for t in (0.3, 0.5, 0.7)]
    else:
        side = 1 if x0 > 0 else -1
        cx = x0 + side * 150
        points = []
        for k in range(1, 9):
            t = k / 9
            bx = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * cx + t ** 2 * x1
            by = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * ((y0 + y1) / 2) + t ** 2 * y1
            points.append((bx, by - 18))
    for px, py in points:
        piece("map_stone", px + rnd.uniform(-4, 4), py + rnd.uniform(-3, 3), 34, 20, rnd.uniform(-12, 12))

# Candles beside every other tombstone.
for i, (x, y) in enumerate(spots):
    if i % 2 == 0:
        piece("map_candle", x + (58 if i % 4 == 0 else -58), y + 6, 32, 48)

# The sides: trees far out, graves and crosses nearer, marigolds between.
y = TOP_SHOWN - 300
while y > BOTTOM_SHOWN + 80:
    for side in (-1, 1):
        piece("map_tree", side * rnd.uniform(640, 820), y + rnd.uniform(-60, 60), 200, 250, 0, side > 0)
        kind = rnd.choice(["map_grave", "map_cross", "map_grave"])
        size = (96, 96) if kind == "map_grave" else (48, 72)
        piece(kind, side * rnd.uniform(470, 590), y - 130 + rnd.uniform(-40, 40), *size)
        piece("map_marigold", side * rnd.uniform(450, 620), y - 220 + rnd.uniform(-30, 30), 36, 36)
        if rnd.random() < 0.3:
            piece("map_pumpkin", side * rnd.uniform(500, 600), y - 40, 56, 56)
    y -= 420

layout = {"Width": WIDTH, "Height": HEIGHT, "Pieces": pieces, "Chapters": chapters, "Tombstones": tombstones}
out = os.path.join(os.path.dirname(__file__), "..", "..", "data", "map", "layout.json")
with open(out, "w") as f:
    json.dump(layout, f, indent=1)
    f.write("\n")
