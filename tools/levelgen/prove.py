#!/usr/bin/env python3
"""Proves the levels with the bot and tunes the design table.

Each level's target difficulty (1-10) asks for a bot win rate: every level is
won by the bot at least 95 % of the time before level 10 and at least 80 %
after (the content test asks for 90 % and 60 %), and a harder target asks for
a lower rate down to that floor. For each generated level the bot plays it;
while the rate misses the band around the rate asked for, the design takes a
step harder or easier (face-down rows, the shape's size, the objectives'
targets; easing may also drop a later round, or an obstacle on a level that
introduces nothing) and the level is written again. The step nearest the rate asked for that still meets the floor
is kept. The hand-made levels (the design's "generated": false) keep their
files and are only measured.

Then every level is played once more and its star thresholds are set from the
scores of the bot's won plays: one star at their lower quartile, two at the
median, three at the upper quartile (a star needs a score above its
threshold, and every score is a multiple of ten, so each threshold sits ten
below). The thresholds and the bot's results go into the design table.

  tools/levelgen/prove.py [--levels 1-100] [--plays 200] [--jobs 8]
Needs build/release/tools/bot/marigold-bot. The same table gives the same
levels and the same results on every run.
"""
import argparse
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

import levelgen

BOT = os.path.join(levelgen.ROOT, 'build', 'release', 'tools', 'bot', 'marigold-bot')
SHARE = os.path.join(levelgen.ROOT, 'data')
FIRST_LATER_LEVEL = 10
BAND = 0.04
MOST_STEPS = 16
# A step of an objective's target: one card of a run, or 200 points of the score objective.
STEP = {'MinScore': 200}
VERBOSE = False


def play(level, plays, seed=1):
    out = subprocess.run([BOT, '--share-dir', SHARE, '--level', str(level), '--plays', str(plays),
                          '--seed', str(seed)], capture_output=True, text=True, check=True).stdout
    return json.loads(out.strip().splitlines()[-1])


def floor(level):
    return 0.95 if level < FIRST_LATER_LEVEL else 0.80


def wanted(entry):
    """The win rate the target difficulty asks for."""
    return max(floor(entry['level']), 1.0 - 0.024 * (entry.get('target', 1) - 1))


def biggest(shape):
    """The largest size of a shape whose cards stay inside the play area."""
    size = 3
    while size < 7:
        rows = levelgen.rows_of(shape, size + 1)
        if max(abs(x) for r in rows for x in r) > levelgen.HALF_WIDTH or \
                levelgen.TOP - (len(rows) - 1) * levelgen.ROW_STEP < levelgen.BOTTOM:
            break
        size += 1
    return size


def depth(round_design):
    return 2 if round_design['shape'] == 'spiral' else len(levelgen.rows_of(round_design['shape'], round_design['size']))


def harder(entry):
    """One step harder: a face-down row more, a bigger first shape, a longer
    objective, a face-down row more in a later round."""
    first = entry['rounds'][0]
    if first.get('down', 0) < depth(first) - 1:
        first['down'] = first.get('down', 0) + 1
        return True
    if first['shape'] != 'spiral' and first.get('size', 5) < biggest(first['shape']):
        first['size'] = first.get('size', 5) + 1
        return True
    for kind, value in sorted(entry.get('tasks', {}).items()):
        if not isinstance(value, bool):
            entry['tasks'][kind] = value + STEP.get(kind, 1)
            return True
    for r in entry['rounds'][1:]:
        if r.get('down', 0) < depth(r) - 1:
            r['down'] = r.get('down', 0) + 1
            return True
    return False


def easier(entry, objectives):
    """One step easier. When the bot mostly misses the objectives: a shorter
    objective, then a face-down row fewer, then a bigger first shape (more
    plays to make a run of). Otherwise: a face-down row fewer (last round
    first), a shorter objective, a smaller shape (the first round's first), a
    round fewer, an obstacle fewer where the level introduces none."""
    if objectives:
        return shorter(entry) or fewer_down(entry) or grow(entry)
    return fewer_down(entry) or shorter(entry) or shrink(entry) or fewer_rounds(entry) or fewer_obstacles(entry)


def grow(entry):
    first = entry['rounds'][0]
    if first['shape'] != 'spiral' and first.get('size', 5) < biggest(first['shape']):
        first['size'] = first.get('size', 5) + 1
        return True
    return False


def fewer_down(entry):
    for r in reversed(entry['rounds']):
        if r.get('down', 0) > 0:
            r['down'] -= 1
            return True
    return False


def shorter(entry):
    for kind, value in sorted(entry.get('tasks', {}).items()):
        if not isinstance(value, bool) and value > STEP.get(kind, 1):
            entry['tasks'][kind] = value - STEP.get(kind, 1)
            return True
    return False


def shrink(entry):
    """The first shape a size smaller (down to 3), else a later one (down to 2)."""
    for k, r in enumerate(entry['rounds']):
        if r['shape'] != 'spiral' and r.get('size', 5) > (3 if k == 0 else 2):
            r['size'] -= 1
            r['down'] = min(r.get('down', 0), depth(r) - 1)
            return True
    return False


def fewer_rounds(entry):
    if len(entry['rounds']) > 1:
        entry['rounds'].pop()
        return True
    return False


def fewer_obstacles(entry):
    first = entry['rounds'][0]
    if not entry.get('introduces'):
        for obstacle in ('rock_2', 'lock', 'rock_1', 'root', 'fire', 'water'):
            if first.get(obstacle):
                first[obstacle] -= 1
                if not first[obstacle]:
                    del first[obstacle]
                return True
    return False


def step(entry, report, goal):
    """A step towards the rate asked for, from the bot's report on the last one."""
    rate = report['wins'] / report['plays']
    if rate > goal:
        return harder(entry)
    lost = report['plays'] - report['wins']
    return easier(entry, 2 * report['objectives_missed'] > lost)


def state(entry):
    return json.dumps({k: entry[k] for k in ('rounds', 'tasks') if k in entry}, sort_keys=True)


def tune(entry, plays):
    """Steps the design towards the rate asked for; leaves the best step written."""
    level = entry['level']
    goal = wanted(entry)
    tried = []
    for _ in range(MOST_STEPS):
        try:
            levelgen.write(level, entry)
        except levelgen.NoRoom:
            if not tried:
                raise
            break  # the step left no room for the level's obstacles and cards: the ones tried stand
        r = play(level, plays)
        rate = r['wins'] / r['plays']
        tried.append((rate, state(entry)))
        if VERBOSE:
            print('level %d: %.3f (asks %.2f) %s' % (level, rate, goal, tried[-1][1]), file=sys.stderr)
        if abs(rate - goal) <= BAND or not step(entry, r, goal):
            break
        if any(state(entry) == t[1] for t in tried):
            break  # back and forth between two steps: the nearer one is kept
    fit = [t for t in tried if t[0] >= floor(level)] or [max(tried)]
    rate, best = min(fit, key=lambda t: abs(t[0] - goal))
    entry.update(json.loads(best))
    levelgen.write(level, entry)
    return level, rate


def stars_of(report):
    low, median, high = report['win_scores']
    one = max(10, low - 10)
    two = max(one + 10, median - 10)
    three = max(two + 10, high - 10)
    return [one, two, three]


def set_stars(level, stars):
    """Writes the thresholds into a hand-made level's configuration, leaving the rest as it is."""
    path = os.path.join(levelgen.OUT, '%03d.cfg' % level)
    with open(path) as f:
        cfg = json.load(f)
    cfg['Score1Star'], cfg['Score2Star'], cfg['Score3Star'] = stars
    with open(path, 'w') as f:
        json.dump(cfg, f, separators=(',', ':'))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--levels', default='1-100')
    parser.add_argument('--plays', type=int, default=200)
    parser.add_argument('--jobs', type=int, default=8)
    parser.add_argument('--verbose', action='store_true', help='print every step tried')
    args = parser.parse_args()
    global VERBOSE
    VERBOSE = args.verbose
    first, last = (int(v) for v in args.levels.split('-'))
    with open(levelgen.DESIGN) as f:
        table = json.load(f)
    chosen = [e for e in table['levels'] if first <= e['level'] <= last]
    generated = [e for e in chosen if e.get('generated', True)]
    with ThreadPoolExecutor(args.jobs) as pool:
        list(pool.map(lambda e: tune(e, args.plays), generated))
        reports = dict(zip([e['level'] for e in chosen],
                           pool.map(lambda e: play(e['level'], 2 * args.plays, seed=7), chosen)))
    for e in chosen:
        r = reports[e['level']]
        e['stars'] = stars_of(r)
        e['bot'] = {'plays': r['plays'], 'win_rate': round(r['wins'] / r['plays'], 3),
                    'median_score': r['median_score'], 'win_scores': r['win_scores'],
                    'stock_left': r['stock_left']}
        if e.get('generated', True):
            levelgen.write(e['level'], e)
        else:
            set_stars(e['level'], e['stars'])
    with open(levelgen.DESIGN, 'w') as f:
        json.dump(table, f, indent=1)
        f.write('\n')
    for level in sorted(reports):
        print(json.dumps(reports[level]))


if __name__ == '__main__':
    main()
