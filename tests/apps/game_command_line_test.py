#!/usr/bin/env python3
"""The game's command line, run for real: bad input is refused with one line saying what is
wrong, --help lists the settings and the actions, good input plays, and the console shows the
developers' detail only with --verbose.

    python3 tests/apps/game_command_line_test.py PATH/TO/game
"""

import os
import subprocess
import sys
import tempfile

REFUSED = [
    (["--frames", "-1"], '--frames: "-1" is not a whole number of frames from 0 to 1000000000'),
    (["--frames", "abc"], '--frames: "abc" is not a whole number of frames'),
    (["--frames", "99999999999999999999"], '"99999999999999999999" is not a whole number'),
    (["--frames", "1000000001"], '"1000000001" is not a whole number'),
    (["--seed", "-1"], '--seed: "-1" is not a whole number from 0 to 18446744073709551615'),
    (["--seed", "99999999999999999999999"], '"99999999999999999999999" is not a whole number'),
    (["--seed", ""], '--seed: "" is not a whole number'),
    (["--seed", "12x"], '--seed: "12x" is not a whole number'),
    (["--press", "ui_up:2"], '--press ui_up:2: the strength "2" is not a number from 0 to 1'),
    (["--press", "ui_up@9-4"], "the press ends at frame 4, not after it starts (9)"),
    (["--press", "jump"], '--press jump: no action "jump"; the actions are ui_left, ui_right,'),
    (["--screenshot", "no_such_folder/shot.png"], 'the folder "no_such_folder" does not exist'),
    (["--item", "item_no_such_thing"], "--item item_no_such_thing: no item has this id"),
    (["--no-such-option"], "--no-such-option"),
]


def run(game, args, cwd):
    env = dict(os.environ, KELB_USER_DIR=os.path.join(cwd, "user"))
    return subprocess.run(
        [game, "--headless", *args], cwd=cwd, env=env, capture_output=True, text=True, timeout=120
    )


def main():
    game = os.path.abspath(sys.argv[1])
    faults = []
    with tempfile.TemporaryDirectory() as cwd:
        for args, expected in REFUSED:
            done = run(game, args, cwd)
            lines = done.stderr.splitlines()
            if done.returncode != 2 or len(lines) != 1 or expected not in lines[0]:
                faults.append(f"{args}: exit {done.returncode}, said {done.stderr!r}")
        if os.path.exists(os.path.join(cwd, "no_such_folder")):
            faults.append("--screenshot made the missing folder")

        shown = run(game, ["--help"], cwd)
        for word in ("KELB_RES_DIR", "KELB_USER_DIR", "KELB_FONT_DIR", "ui_accept", "--frames"):
            if shown.returncode != 0 or word not in shown.stdout:
                faults.append(f"--help: exit {shown.returncode}, no {word} in {shown.stdout!r}")

        # Good runs: a screenshot into a folder that exists, or into the player's folder.
        for shot, written in [
            (os.path.join(cwd, "shot.png"), os.path.join(cwd, "shot.png")),
            ("user://shots/shot.png", os.path.join(cwd, "user", "shots", "shot.png")),
        ]:
            args = ["--frames", "3", "--press", "ui_right:1@1", "--screenshot", shot]
            played = run(game, args, cwd)
            said = played.returncode == 0 and "frames: 3" in played.stdout
            if not said or not os.path.isfile(written):
                faults.append(f"{shot}: exit {played.returncode}, said {played.stdout!r}")

        # The console: the developers' detail only with --verbose.
        for args, shows in [(["--frames", "3"], False), (["--frames", "3", "--verbose"], True)]:
            played = run(game, args, cwd)
            if played.returncode != 0 or ("app -> ready" in played.stdout) != shows:
                faults.append(f"{args}: exit {played.returncode}, said {played.stdout!r}")

    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
