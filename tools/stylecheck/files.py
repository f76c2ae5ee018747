"""Our C++ files, and the checking tools they are run through."""

import os
import shutil
import subprocess

# The folders holding our C++ code; build/ and anything generated stay out.
SOURCE_DIRS = ("engine", "game", "apps", "tests", "bench")
CPP_SUFFIXES = (".cpp", ".h")


def is_cpp(path):
    parts = path.split("/")
    return len(parts) > 1 and parts[0] in SOURCE_DIRS and path.endswith(CPP_SUFFIXES)


def cpp_files(root):
    """Paths relative to `root`, sorted: git's tracked and new files, else every file found."""
    listed = subprocess.run(
        ["git", "ls-files", "--cached", "--others", "--exclude-standard", "--", *SOURCE_DIRS],
        cwd=root,
        capture_output=True,
        text=True,
        check=False,
    ) if shutil.which("git") else None
    if listed and listed.returncode == 0:
        paths = listed.stdout.splitlines()
    else:
        paths = []
        for top in SOURCE_DIRS:
            for folder, _, names in os.walk(os.path.join(root, top)):
                rel = os.path.relpath(folder, root).replace(os.sep, "/")
                paths += [f"{rel}/{n}" for n in names]
    return sorted(p for p in set(paths) if is_cpp(p) and os.path.isfile(os.path.join(root, p)))


def require_tool(path, name, version):
    """Whether `path` runs `name` of that major version; if not, says so in one line."""
    found = shutil.which(path) if path else None
    if not found:
        print(f"{name} {version} is not installed: tools/install-deps.sh --checks installs it")
        return False
    said = subprocess.run([found, "--version"], capture_output=True, text=True, check=False)
    if f"version {version}." not in said.stdout:
        first = said.stdout.strip().splitlines()[:1]
        print(f"{found} is not {name} {version} ({first[0] if first else 'no version'})")
        return False
    return True
