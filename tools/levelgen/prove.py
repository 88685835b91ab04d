#!/usr/bin/env python3
"""Proves the generated levels with the bot and tunes the design table.

For each level: the bot plays it; while it wins less often than the level
needs (95 % before level 10, else 75 %, a margin over the content test's
60 %), the design is eased a step (fewer face-down rows, then a smaller
shape, then a lighter objective, then one round fewer) and the level written
again. Then the star thresholds are set from the bot's score quartiles: one
star at the lower quartile, two at the median, three at the upper quartile.

  tools/levelgen/prove.py --levels 6-30 [--plays 60] [--jobs 6]
Needs build/release/tools/bot/marigold-bot.
"""
import argparse
import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor

import levelgen

BOT = os.path.join(levelgen.ROOT, 'build', 'release', 'tools', 'bot', 'marigold-bot')
SHARE = os.path.join(levelgen.ROOT, 'data')


def play(level, plays):
    out = subprocess.run([BOT, '--share-dir', SHARE, '--level', str(level), '--plays', str(plays)],
                         capture_output=True, text=True, check=True).stdout
    return json.loads(out.strip().splitlines()[-1])


def needed(level):
    return 0.95 if level < 10 else 0.75


def ease(entry):
    """One step easier; False when there is nothing left to ease."""
    first = entry['rounds'][0]
    if first.get('down', 0) > 0:
        first['down'] -= 1
        return True
    if first.get('size', 5) > 3:
        first['size'] -= 1
        return True
    if entry.get('tasks'):
        del entry['tasks']
        return True
    if len(entry['rounds']) > 1:
        entry['rounds'].pop()
        return True
    return False


def stars_of(report):
    low, high = report['quartiles']
    one = max(10, low // 10 * 10)
    two = max(one + 10, report['median_score'] // 10 * 10)
    three = max(two + 10, high // 10 * 10)
    return [one, two, three]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--levels', default='6-100')
    parser.add_argument('--plays', type=int, default=60)
    parser.add_argument('--jobs', type=int, default=6)
    args = parser.parse_args()
    first, last = (int(v) for v in args.levels.split('-'))
    with open(levelgen.DESIGN) as f:
        table = json.load(f)
    todo = [e for e in table['levels'] if first <= e['level'] <= last and e.get('generated', True)]
    for e in todo:
        e.pop('stars', None)
        levelgen.write(e['level'], e)
    reports = {}
    with ThreadPoolExecutor(args.jobs) as pool:
        while todo:
            results = list(pool.map(lambda e: play(e['level'], args.plays), todo))
            again = []
            for e, r in zip(todo, results):
                reports[e['level']] = r
                if r['wins'] < needed(e['level']) * r['plays'] and ease(e):
                    levelgen.write(e['level'], e)
                    again.append(e)
            todo = again
    for e in table['levels']:
        r = reports.get(e['level'])
        if r:
            e['stars'] = stars_of(r)
            e['bot'] = {'win_rate': round(r['wins'] / r['plays'], 2), 'median_score': r['median_score']}
            levelgen.write(e['level'], e)
    with open(levelgen.DESIGN, 'w') as f:
        json.dump(table, f, indent=1)
    for level in sorted(reports):
        print(json.dumps(reports[level]))


if __name__ == '__main__':
    main()
