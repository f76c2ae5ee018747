"""What the style checks share: which files are ours, the tools they run, what changed."""

from stylecheck.changes import changed_since_main
from stylecheck.files import cpp_files, is_cpp, require_tool
