"""The C++ files changed since the main branch, by git."""

import subprocess

from stylecheck.files import is_cpp


def git(root, *args):
    try:
        done = subprocess.run(["git", *args], cwd=root, capture_output=True, text=True)
    except OSError:
        return None
    return done.stdout.strip() if done.returncode == 0 else None


def base_commit(root):
    """The commit to compare with, and why that one; no commit when none can be told.

    On a branch it is where the branch left main (or origin/main, in a clone). On main itself
    it is the last commit's first parent, so a merge brings in everything its branch changed.
    """
    head = git(root, "rev-parse", "--verify", "-q", "HEAD")
    if not head:
        return None, "not a git checkout"
    for ref in ("main", "origin/main"):
        if not git(root, "rev-parse", "--verify", "-q", ref + "^{commit}"):
            continue
        fork = git(root, "merge-base", "HEAD", ref)
        if not fork:
            continue
        if fork != head:
            return fork, f"changed since {ref} (at {fork[:10]})"
        parent = git(root, "rev-parse", "--verify", "-q", "HEAD^1")
        if parent:
            return parent, f"changed by the last commit of {ref} ({head[:10]})"
        return None, f"{ref} has a single commit"
    return None, "no main branch"


def changed_since_main(root):
    """C++ paths relative to `root` changed in the working tree since the base commit (new
    files included), and a line saying which base; None for the paths when there is no base."""
    base, why = base_commit(root)
    if not base:
        return None, why
    diff = git(root, "diff", "--name-only", "--diff-filter=d", base, "--")
    new = git(root, "ls-files", "--others", "--exclude-standard")
    if diff is None or new is None:
        return None, "git cannot compare with " + base[:10]
    paths = set(diff.splitlines()) | set(new.splitlines())
    return sorted(p for p in paths if is_cpp(p)), why
