#!/usr/bin/env python3
"""Runs clang-tidy 14, with the checks named in .clang-tidy, on the C++ files changed since
the main branch, and fails on any finding. A changed header is tidied through a file that
includes it. With no main branch to compare with (or with --all), every file is tidied.

    python3 tools/check_tidy.py --build build/dev [--clang-tidy clang-tidy-14] [--all]
"""

import argparse
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

from stylecheck import changed_since_main, is_cpp, require_tool

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def compiled_files(build):
    """Our files in the build's compile database, relative to the root."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    found = set()
    for e in entries:
        path = os.path.normpath(os.path.join(e["directory"], e["file"]))
        rel = os.path.relpath(path, ROOT).replace(os.sep, "/")
        if is_cpp(rel):
            found.add(rel)
    return sorted(found)


def file_including(header, compiled):
    """A compiled file that shows the header's findings: its own .cpp, else one including it."""
    own = header[: -len(".h")] + ".cpp"
    if own in compiled:
        return own
    # Includes are written from the root, or from tests/ for the tests' support files.
    names = {header, header.split("/", 1)[1]} if header.startswith("tests/") else {header}
    wanted = re.compile(r'#include\s+"(%s)"' % "|".join(re.escape(n) for n in names))
    for path in compiled:
        with open(os.path.join(ROOT, path), encoding="utf-8", errors="replace") as f:
            if wanted.search(f.read()):
                return path
    return None


def to_tidy(changed, compiled):
    """The compiled files to run clang-tidy on for the changed ones, and headers none shows."""
    chosen, unseen = set(), []
    for path in changed:
        if path.endswith(".cpp"):
            if path in compiled:
                chosen.add(path)
            else:
                unseen.append(path)
        else:
            through = file_including(path, compiled)
            if through:
                chosen.add(through)
            else:
                unseen.append(path)
    return sorted(chosen), unseen


def tidy(clang_tidy, build, path):
    # Only the named checks judge: clang's own warnings are the compiler's business, and the
    # build's compiler already treats its warnings as errors.
    done = subprocess.run(
        [clang_tidy, "-p", build, "--quiet", "--extra-arg=-Wno-everything", path],
        cwd=ROOT,
        capture_output=True,
        text=True,
        check=False,
    )
    found = [line for line in done.stdout.splitlines() if line.strip()]
    return done.returncode, found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="a build folder with compile_commands.json")
    parser.add_argument("--clang-tidy", default="clang-tidy-14")
    parser.add_argument("--all", action="store_true", help="tidy every compiled file")
    jobs = int(os.environ.get("JOBS") or os.cpu_count() or 4)
    parser.add_argument("--jobs", type=int, default=jobs, help="at once (default: JOBS or cores)")
    args = parser.parse_args()
    if not require_tool(args.clang_tidy, "clang-tidy", "14"):
        return 1
    build = os.path.abspath(args.build)
    if not os.path.isfile(os.path.join(build, "compile_commands.json")):
        print(f"tidy: {build} has no compile_commands.json: configure it first")
        return 1

    compiled = compiled_files(build)
    changed, why = (None, "asked for every file") if args.all else changed_since_main(ROOT)
    if changed is None:
        files, unseen = compiled, []
        print(f"tidy: {why}: every one of the {len(files)} compiled files")
    else:
        files, unseen = to_tidy(changed, set(compiled))
        print(f"tidy: {len(changed)} C++ files {why}: {len(files)} to tidy")
    for path in unseen:
        print(f"tidy: {path} is compiled in no file of the build: not tidied")

    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        results = list(pool.map(lambda f: tidy(args.clang_tidy, build, f), files))
    failed = 0
    for path, (code, found) in zip(files, results):
        if code != 0 or found:
            failed += 1
            print(f"tidy: findings in {path}:")
            print("\n".join(found) if found else f"  clang-tidy exited with {code}")
    print(f"tidy: {failed} of {len(files)} files have findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
