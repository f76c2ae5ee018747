#!/usr/bin/env python3
"""Writes the challenges' titles and descriptions, in every language of the translation table,
into one nested key-value text file for a store page's achievements:

    "lang" {
    "english" {
    "Tokens" {
    "chal_hoarder" "Hoarder"
    "chal_hoarder_desc" "Hold 300 scrap bolts at once"
    }
    }
    }

Quotes, backslashes and line breaks inside a text are written escaped (\\" \\\\ \\n), so every
entry stays on its line and a reader gets the text back as it was.

    python3 tools/loc_file.py                   # write tools/output/loc_file.vdf
    python3 tools/loc_file.py --out some.vdf    # somewhere else
"""

import argparse
import csv
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TABLE = ROOT / "res" / "translations" / "texts.csv"
CHALLENGES = ROOT / "res" / "challenges"
OUTPUT = ROOT / "tools" / "output" / "loc_file.vdf"

# The name each locale of the table is written under; a locale not listed goes by itself.
LANGUAGE_NAMES = {
    "en": "english", "fr": "french", "zh": "schinese", "zh_TW": "tchinese", "ja": "japanese",
    "ko": "koreana", "ru": "russian", "pl": "polish", "es": "spanish", "pt": "brazilian",
    "de": "german",
}

ESCAPES = {"\\": "\\\\", '"': '\\"', "\n": "\\n", "\r": "\\r", "\t": "\\t"}
UNESCAPES = {"\\": "\\", '"': '"', "n": "\n", "r": "\r", "t": "\t"}


def escape(text):
    return "".join(ESCAPES.get(c, c) for c in text)


def unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            out.append(UNESCAPES.get(text[i + 1], text[i + 1]))
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def read_table(path):
    """The table's locales (its header's columns after the keys) and its rows, in file order."""
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f))
    if not rows:
        return [], []
    return rows[0][1:], rows[1:]


def read_challenges(folder):
    """The challenges of the folder with an id, in name order (sub-folders are skipped)."""
    found = []
    for path in sorted(p for p in Path(folder).iterdir() if p.is_file() and p.suffix == ".json"):
        data = json.loads(path.read_text(encoding="utf-8"))
        if data.get("my_id"):
            found.append(data)
    return found


def cell(row, column):
    return row[column] if column < len(row) else ""


def last_text(rows, key, column):
    """The text of the last row keyed `key`, or None when no row is."""
    found = None
    for row in rows:
        if row and row[0] == key:
            found = cell(row, column)
    return found


def first_text(rows, key, column):
    for row in rows:
        if row and row[0] == key:
            return cell(row, column)
    return ""


def title(rows, challenge, column):
    key = challenge.get("name", "")
    text = last_text(rows, key, column)
    if text is None:
        return key
    return text.replace("{0}", str(challenge.get("number", 0)))


def description(rows, challenge, column):
    key = challenge.get("description", "")
    text = last_text(rows, key, column)
    if text is None:
        return key
    name = challenge.get("name", "")
    if name.startswith("CHARACTER_"):
        return text.replace("{0}", first_text(rows, name, column))
    text = text.replace("{0}", str(challenge.get("value", 0)))
    stat = challenge.get("stat", "")
    if stat:
        text = text.replace("{1}", first_text(rows, stat.upper(), column))
    return text


def render(locales, rows, challenges):
    def opening(key):
        return '"%s" {\n' % escape(key)

    closing = "}\n"
    out = [opening("lang")]
    for column, locale in enumerate(locales, start=1):
        out.append(opening(LANGUAGE_NAMES.get(locale, locale)))
        out.append(opening("Tokens"))
        for challenge in challenges:
            my_id = challenge["my_id"]
            for key, text in ((my_id, title(rows, challenge, column)),
                              (my_id + "_desc", description(rows, challenge, column))):
                out.append('"%s" "%s"\n' % (escape(key), escape(text)))
        out.append(closing)
        out.append(closing)
    out.append(closing)
    return "".join(out)


def tokens(text):
    """The quoted strings and braces of a written file, in order, the strings unescaped."""
    i = 0
    while i < len(text):
        c = text[i]
        if c in "{}":
            yield c
            i += 1
        elif c == '"':
            j = i + 1
            while j < len(text) and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            yield ("string", unescape(text[i + 1:j]))
            i = j + 1
        else:
            i += 1


def parse(text):
    """A written file read back as nested dictionaries (the inverse of `render`)."""
    stack = [{}]
    pending = None
    for token in tokens(text):
        if token == "{":
            child = {}
            stack[-1][pending] = child
            stack.append(child)
            pending = None
        elif token == "}":
            stack.pop()
        elif pending is None:
            pending = token[1]
        else:
            stack[-1][pending] = token[1]
            pending = None
    return stack[0]


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=OUTPUT)
    parser.add_argument("--table", type=Path, default=TABLE)
    parser.add_argument("--challenges", type=Path, default=CHALLENGES)
    args = parser.parse_args(argv)
    locales, rows = read_table(args.table)
    text = render(locales, rows, read_challenges(args.challenges))
    args.out.parent.mkdir(parents=True, exist_ok=True)
    args.out.write_text(text, encoding="utf-8")
    print("loc_file updated")
    return 0


if __name__ == "__main__":
    sys.exit(main())
