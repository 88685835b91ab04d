#!/usr/bin/env python3
"""Writes the level files data/Levels/NNN, NNNb.. and NNN.cfg from the design
table data/levels.design.json.

Each round of a level is a shape (peaks, pyramid, wall, diamond, arch, spiral,
pair) built from rows of cards: rows step 70 units down and lie nearer the
viewer than the row above, so each card covers the cards whose centres are
within 50 units to the side in the row above. The front row is always face up;
the design's "down" rows, counted from the back, are dealt face down. Faces are
left to the table's shuffle (every card is unfixed), so each play deals anew.
Obstacles and special cards are placed by rule on chosen cards: locks and rocks
with their keys or hammers on the front row (a big rock with two hammers),
fire on the back row where it covers nothing, water and roots on middle rows,
bombs, rockets, coins and booster cards on the front row. Star thresholds come
from the design (set from the bot's scores by tools/levelgen/prove.py), else
the editor's 100/120/135 a card.

  tools/levelgen/levelgen.py [--levels 6-100]
The output is the same on every run.
"""
import argparse
import json
import math
import os
import random

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..'))
DESIGN = os.path.join(ROOT, 'data', 'levels.design.json')
OUT = os.path.join(ROOT, 'data', 'Levels')
TOP, ROW_STEP, COL_STEP = 320, 70, 100
HALF_WIDTH, BOTTOM = 350, -100  # cards stay within x -350..350 and y -100..320: clear of the HUD
LETTERS = ['', 'b', 'c', 'd', 'e']
CARD_TYPES = {'bomb': 1, 'joker': 2, 'key': 3, 'hammer': 4, 'rocketleft': 5, 'rocketright': 6,
              'rocketup': 7, 'rocketdown': 8, 'coin': 9, 'shuffle': 10, 'extracards': 11,
              'extraslot': 12, 'undo': 13, 'crystalball': 14, 'sword': 15, 'cannon': 16}
TASKS = ['AlterningColorsInaRow', 'BlackCardsInaRow', 'CardsInARow', 'CardsInARowAscending',
         'CardsInARowDescending', 'ClearAllCards', 'ClubsInaRow', 'DiamondsInaRow', 'FacedCardsInaRow',
         'HeartsInaRow', 'MinScore', 'NoClubsInaRow', 'NoDiamondsInaRow', 'NoErrors', 'NoFacedCardsInaRow',
         'NoHeartsInaRow', 'NoSpadesInaRow', 'RedCardsInaRow', 'SpadesInaRow']


def rows_of(shape, size):
    """The x positions of each row, back row first."""
    if shape == 'pyramid':
        return [[(i - (n - 1) / 2) * COL_STEP for i in range(n)] for n in range(2, 2 + size)]
    if shape == 'wall':
        return [[(i - 2.5 + (r % 2) * 0.5) * COL_STEP for i in range(6 - (r % 2))] for r in range(size)]
    if shape == 'diamond':
        # Widening to the middle and one row narrower in front: a narrower front
        # than that leaves a single card open at a time.
        widths = list(range(1, 2 + size)) + [size]
        return [[(i - (n - 1) / 2) * COL_STEP for i in range(n)] for n in widths]
    if shape == 'arch':
        rows = rows_of('pyramid', size)
        return [r if k < 2 else [x for x in r if abs(x) > 60] for k, r in enumerate(rows)]
    if shape == 'peaks':
        rows = []
        for r in range(size):
            row = []
            for centre in (-200, 0, 200):
                row += [centre + (i - r / 2) * COL_STEP for i in range(r + 1)]
            rows.append(sorted(set(round(x, 1) for x in row if abs(x) <= HALF_WIDTH)))
        return rows
    if shape == 'pair':
        rows = []
        for r in range(size):
            half = [-150 - (i - r / 2) * COL_STEP for i in range(r + 1)]
            row = [x for x in half if x <= -50] + [-x for x in half if x <= -50]
            rows.append(sorted(round(x, 1) for x in row))
        return rows
    raise ValueError('unknown shape ' + shape)


def spiral(count):
    """Cards along a spiral inwards, each lying on the one before."""
    cards = []
    for i in range(count):
        t = i / max(1, count - 1)
        angle = 5.0 * math.pi * t
        radius = 260 * (1 - 0.75 * t)
        cards.append((round(radius * math.cos(angle)), round(140 + 0.68 * radius * math.sin(angle)), -(i + 1)))
    return cards


def layout(round_design, rng):
    shape, size = round_design['shape'], round_design.get('size', 5)
    if shape == 'spiral':
        places = [(x, y, z, 0 if k < len(spiral(size)) - 3 else 1) for k, (x, y, z) in enumerate(spiral(size))]
        depth = 2
    else:
        rows = rows_of(shape, size)
        places = [(x, TOP - r * ROW_STEP, -(r + 1), r) for r, row in enumerate(rows) for x in row]
        depth = len(rows)
    down = round_design.get('down', 0)
    cards = []
    for x, y, z, row in places:
        up = row >= down or row == depth - 1
        if shape == 'spiral':
            # A card nothing lies on is dealt face up; a covered one face down when the design asks.
            covered = any(oz < z and abs(ox - x) < 90 and abs(oy - y) < 120 for ox, oy, oz, _ in places)
            up = not covered or down == 0
        cards.append({'CardType': 0, 'CardNaipe': 0, 'CardNumber': 1, 'Flipped': up,
                      'Position': {'x': x, 'y': y, 'z': z}, 'Rotation': {'x': 0, 'y': 0, 'z': 0},
                      'Obstacle': '', 'FixedCard': False, '_row': row, '_depth': depth})
    place_extras(cards, round_design, rng)
    for c in cards:
        del c['_row'], c['_depth']
    return cards


class NoRoom(ValueError):
    """A round's shape has too few cards in the right rows for what the design puts on it."""


def pick(cards, rng, where, count):
    pool = [c for c in cards if c['CardType'] == 0 and not c['Obstacle'] and where(c)]
    if len(pool) < count:
        raise NoRoom('%d cards asked for, %d free' % (count, len(pool)))
    rng.shuffle(pool)
    return pool[:count]


def place_extras(cards, d, rng):
    back = lambda c: c['_row'] == 0
    middle = lambda c: 0 < c['_row'] < c['_depth'] - 1 or c['_depth'] <= 2
    front = lambda c: c['_row'] == c['_depth'] - 1
    # A big rock takes two hammer blows, a small rock and a lock one tool each.
    for obstacle, tool, tools in (('lock', 'key', 1), ('rock_2', 'hammer', 2), ('rock_1', 'hammer', 1)):
        n = d.get(obstacle, 0)
        if not n:
            continue
        for c in pick(cards, rng, front, n):
            # A locked or rocked card lies face up on the front row, in reach of its
            # tool, so the tool never waits on a card the tool itself covers.
            c['Obstacle'] = obstacle
            c['Flipped'] = True
        for c in pick(cards, rng, front, n * tools):
            c['CardType'] = CARD_TYPES[tool]
    # Fire burns on the back row, where it covers no card: a burning card over
    # a water card would wait for itself.
    for c in pick(cards, rng, back, d.get('fire', 0)):
        c['Obstacle'] = 'fire'
        c['Flipped'] = True
    for obstacle in ('water', 'root'):
        for c in pick(cards, rng, middle, d.get(obstacle, 0)):
            c['Obstacle'] = obstacle
    for kind in d.get('specials', []):
        for c in pick(cards, rng, front, 1):
            c['CardType'] = CARD_TYPES[kind]


def config(number, design, rounds):
    tasks = {k: (False if k in ('NoErrors',) else 0) for k in TASKS}
    tasks['ClearAllCards'] = True
    for k, v in design.get('tasks', {}).items():
        tasks[k] = v
    plain = [sum(1 for c in r if c['CardType'] == 0) for r in rounds]
    total = sum(plain)
    stars = design.get('stars') or [100 * total, 120 * total, 135 * total]
    return {'CanCalculateScore': True, 'Level': number,
            'Levels': [{'Cards': n, 'Level': str(number) + LETTERS[i]} for i, n in enumerate(plain)],
            'Score1Star': stars[0], 'Score2Star': stars[1], 'Score3Star': stars[2],
            'Tasks': tasks, 'TotalCards': total}


def write(number, design):
    rng = random.Random(number * 7919)
    rounds = [layout(r, rng) for r in design['rounds']]
    for i, cards in enumerate(rounds):
        name = os.path.join(OUT, '%03d%s' % (number, LETTERS[i]))
        with open(name, 'w') as f:
            json.dump({'Background': design.get('background', 1 + number % 6), 'Mesa': cards}, f,
                      separators=(',', ':'))
    for letter in LETTERS[len(rounds):]:
        stale = os.path.join(OUT, '%03d%s' % (number, letter))
        if letter and os.path.exists(stale):
            os.remove(stale)
    with open(os.path.join(OUT, '%03d.cfg' % number), 'w') as f:
        json.dump(config(number, design, rounds), f, separators=(',', ':'))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--levels', default='6-100')
    args = parser.parse_args()
    first, last = (int(v) for v in args.levels.split('-'))
    with open(DESIGN) as f:
        table = json.load(f)
    for entry in table['levels']:
        if first <= entry['level'] <= last and entry.get('generated', True):
            write(entry['level'], entry)


if __name__ == '__main__':
    main()
