#!/usr/bin/env python3
"""Fails when a C++ file of ours differs from what clang-format 14 makes of it with the tree's
.clang-format. Prints each such file with the command that mends it.

    python3 tools/check_format.py --clang-format clang-format-14
"""

import argparse
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from stylecheck import cpp_files, require_tool

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def differs(clang_format, path):
    with open(os.path.join(ROOT, path), "rb") as f:
        text = f.read()
    made = subprocess.run(
        [clang_format, "--style=file", path], cwd=ROOT, capture_output=True, check=False
    )
    return made.returncode != 0 or made.stdout != text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--clang-format", default="clang-format-14")
    args = parser.parse_args()
    if not require_tool(args.clang_format, "clang-format", "14"):
        return 1

    files = cpp_files(ROOT)
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        results = list(pool.map(lambda f: differs(args.clang_format, f), files))
    bad = [f for f, d in zip(files, results) if d]
    for f in bad:
        print(f"{f}: differs from .clang-format; mend it with: clang-format-14 -i {f}")
    print(f"format: {len(bad)} of {len(files)} C++ files differ from .clang-format")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
