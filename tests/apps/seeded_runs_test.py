#!/usr/bin/env python3
"""A seeded run is repeatable: the game's pilot plays whole runs with full waves from a first
launch (game --headless --autoplay --seed N, in a fresh player folder) and the lines it tells
(each wave's gold, level, kills and health, what the player held at the end, won or lost at
which wave) must match the ones stored for that seed, line for line. Any change to the fight
that changes a seeded run shows here.

    seeded_runs_test.py GAME GOLDEN --seed 3        # checks seed 3 against the stored lines
    seeded_runs_test.py GAME GOLDEN --record 1-10   # plays seeds 1 to 10 and stores their lines

The stored file holds one block per seed: a line "seed N", then the told lines.
Exit code 0 when the lines match (or were stored), 1 otherwise, naming the first difference.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

TOLD = re.compile(r"^(wave \d+: .*|held: .*|run (won|lost) at wave \d+)$")


def play(game, seed, time_limit):
    """The told lines of one first-launch run, or raises with what went wrong."""
    with tempfile.TemporaryDirectory() as user_dir:
        env = dict(os.environ, KELB_USER_DIR=user_dir)
        done = subprocess.run(
            [game, "--headless", "--autoplay", "--seed", str(seed)],
            env=env, capture_output=True, text=True, timeout=time_limit, check=False,
        )
    if done.returncode != 0:
        tail = [line for line in done.stderr.splitlines() if line.strip()][-3:]
        raise RuntimeError(f"seed {seed}: exit code {done.returncode}; error stream: {tail}")
    return [line for line in done.stdout.splitlines() if TOLD.match(line)]


def read_golden(path):
    blocks, seed = {}, None
    with open(path, encoding="utf-8") as golden:
        for line in golden.read().splitlines():
            if line.startswith("seed "):
                seed = int(line.split()[1])
                blocks[seed] = []
            elif seed is not None and line:
                blocks[seed].append(line)
    return blocks


def seed_range(text):
    first, _, last = text.partition("-")
    return list(range(int(first), int(last or first) + 1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("game")
    parser.add_argument("golden")
    parser.add_argument("--seed", type=int, help="the seed to check against the stored lines")
    parser.add_argument("--record", type=seed_range, help="seeds to play and store, as A-B")
    parser.add_argument("--time-limit", type=int, default=900, help="seconds a run may take")
    args = parser.parse_args()

    if args.record:
        with open(args.golden, "w", encoding="utf-8") as golden:
            for seed in args.record:
                golden.write(f"seed {seed}\n")
                for line in play(args.game, seed, args.time_limit):
                    golden.write(line + "\n")
        print(f"stored {len(args.record)} seeded runs in {args.golden}")
        return 0

    if args.seed is None:
        parser.error("give --seed or --record")
    expected = read_golden(args.golden).get(args.seed)
    if expected is None:
        print(f"no stored lines for seed {args.seed} in {args.golden}", file=sys.stderr)
        return 1
    told = play(args.game, args.seed, args.time_limit)
    for number, (want, got) in enumerate(zip(expected, told), 1):
        if want != got:
            print(f"seed {args.seed}, line {number}: expected \"{want}\", told \"{got}\"",
                  file=sys.stderr)
            return 1
    if len(told) != len(expected):
        print(f"seed {args.seed}: expected {len(expected)} lines, told {len(told)}",
              file=sys.stderr)
        return 1
    print(f"seed {args.seed}: {len(told)} lines as stored")
    return 0


if __name__ == "__main__":
    sys.exit(main())
