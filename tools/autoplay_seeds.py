#!/usr/bin/env python3
"""Plays whole runs with the game's pilot (game --headless --autoplay) and checks that each ends
as a run should: exit code 0, a line for every wave played, one line for the run's end, and no
line on the error stream. A hang (the pilot gives up with an error line and exit code 1), a
crash or a run that outlives its time limit is a fault.

Each seed plays in a fresh player folder twice: the first launch (the tutorial run) and a later
launch (the title screen, the home page and the weapon selection before the run). With
--repeat, the first launch is played once more in another fresh folder and must tell the same
waves: the same seed plays the same run. With --in-a-row, the seeds play one after another on
one player folder instead, as one player plays many runs: the first launch, then later ones,
the power spent and bought or waited for, the day's offers and popups answered.

    python3 tools/autoplay_seeds.py                   # 20 seeds, the optimised build
    python3 tools/autoplay_seeds.py --game build/dev/apps/game/game --seeds 1 --first-seed 3
    python3 tools/autoplay_seeds.py --full-waves --win --seeds 3   # no hits taken: runs won
    python3 tools/autoplay_seeds.py --item item_torch_turret --item item_tin_can_mines
    python3 tools/autoplay_seeds.py --in-a-row --seeds 20     # 20 runs on one folder

Exit code 0 when every run ended well, 1 otherwise (each fault on a line of its own).
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WAVE_LINE = re.compile(r"^wave (\d+): gold -?\d+, level \d+, kills \d+, health \d+/\d+$")
END_LINE = re.compile(r"^run (won|lost) at wave (\d+)$")


def play(game, seed, user_dir, instant_waves, time_limit, win=False, items=()):
    """One launch; the told lines (waves and end) and what was wrong with it, if anything.
    With `win` the player takes no hits and a run that does not end won is a fault. `items`
    are given to the player at the start of every run."""
    args = [game, "--headless", "--autoplay", "--seed", str(seed)]
    if instant_waves:
        args.append("--instant-waves")
    if win:
        args.append("--invulnerable")
    for item in items:
        args += ["--item", item]
    env = dict(os.environ, KELB_USER_DIR=user_dir)
    try:
        done = subprocess.run(
            args, env=env, capture_output=True, text=True, timeout=time_limit, check=False
        )
    except subprocess.TimeoutExpired:
        return [], f"still running after {time_limit} s"
    told = [line for line in done.stdout.splitlines() if WAVE_LINE.match(line) or END_LINE.match(line)]
    errors = [line for line in done.stderr.splitlines() if line.strip()]
    if done.returncode < 0:
        return told, f"killed by signal {-done.returncode}; error stream: {errors[-3:]}"
    if done.returncode != 0 or errors:
        return told, f"exit code {done.returncode}; error stream: {errors[:3]}"
    waves = [line for line in told if WAVE_LINE.match(line)]
    ends = [line for line in told if END_LINE.match(line)]
    if not waves or len(ends) != 1 or told[-1] != ends[0]:
        return told, f"told {len(waves)} waves and {len(ends)} ends: {told[-3:]}"
    last_wave = int(WAVE_LINE.match(waves[-1]).group(1))
    if int(END_LINE.match(ends[0]).group(2)) != last_wave:
        return told, f"the end ({ends[0]}) is not at the last wave told ({last_wave})"
    if win and END_LINE.match(ends[0]).group(1) != "won":
        return told, f"the player took no hits, yet the run ended {ends[0]}"
    return told, ""


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--game", default=os.path.join(ROOT, "build/release/apps/game/game"))
    parser.add_argument("--seeds", type=int, default=20, help="how many seeds (default 20)")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--full-waves", action="store_true", help="waves of their own length")
    parser.add_argument("--repeat", action="store_true", help="check that a seed plays the same")
    parser.add_argument(
        "--in-a-row", action="store_true", help="every seed plays one launch on one player folder"
    )
    parser.add_argument(
        "--win",
        action="store_true",
        help="the player takes no hits; check that each run is won and leads back home",
    )
    parser.add_argument("--time-limit", type=float, default=900, help="seconds a launch may take")
    parser.add_argument(
        "--item", action="append", default=[], help="an item given at every run's start (its id)"
    )
    options = parser.parse_args()
    if not os.path.isfile(options.game):
        print(f"no game at {options.game}: build it first", file=sys.stderr)
        return 1

    def launch_once(seed, user_dir):
        return play(
            options.game,
            seed,
            user_dir,
            not options.full_waves,
            options.time_limit,
            options.win,
            options.item,
        )

    faults = []
    seeds = range(options.first_seed, options.first_seed + options.seeds)
    if options.in_a_row:
        with tempfile.TemporaryDirectory() as user_dir:
            for played, seed in enumerate(seeds, 1):
                told, fault = launch_once(seed, user_dir)
                print(f"run {played}, seed {seed}: {told[-1] if told else 'nothing told'}", flush=True)
                if fault:
                    faults.append(f"run {played}, seed {seed}: {fault}")
                    break
        seeds = []
    for seed in seeds:
        with tempfile.TemporaryDirectory() as user_dir:
            for launch in ("first launch", "later launch"):
                told, fault = launch_once(seed, user_dir)
                print(f"seed {seed}, {launch}: {told[-1] if told else 'nothing told'}", flush=True)
                if fault:
                    faults.append(f"seed {seed}, {launch}: {fault}")
                if launch == "first launch":
                    first = told
        if options.repeat and not any(f.startswith(f"seed {seed},") for f in faults):
            with tempfile.TemporaryDirectory() as user_dir:
                again, fault = launch_once(seed, user_dir)
                if fault or again != first:
                    faults.append(f"seed {seed}: played again it told {again[-2:]}, not {first[-2:]}")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
