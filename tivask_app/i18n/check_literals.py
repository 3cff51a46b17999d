#!/usr/bin/env python3
"""Lists English literals passed to translate_text that no catalogue entry holds.

usage: check_literals.py CATALOGUE.tsv SOURCE_ROOT

Such a text shows in English in every language but Simplified Chinese. Scans
the C++ sources under SOURCE_ROOT (tests and build folders excluded) for calls
whose last two arguments are string literals, and exits 1 when any English one
is missing from the catalogue, printing file:line and the text of each.
"""

import os
import re
import sys

LITERAL = r'(?:u8)?"((?:[^"\\\n]|\\.)*)"'
# translate_text(language, "中文", "English"), also spread over lines and with
# adjacent literals joined.
CALL = re.compile(r"\btranslate_text\s*\(\s*[^;]*?,\s*((?:" + LITERAL + r"\s*)+),\s*((?:"
                  + LITERAL + r"\s*)+)\)")
SKIP_DIRS = {".git", "bench", "fuzz"}


def unescape(text):
    # Literals in the sources are UTF-8 text with C escapes; only the simple
    # escapes occur in user-visible texts.
    return re.sub(r'\\(["\\\'])', r"\1", text).replace("\\n", "\n").replace("\\t", "\t")


def joined(literals):
    return "".join(unescape(m) for m in re.findall(LITERAL, literals))


def catalogue_english(path):
    texts = set()
    with open(path, encoding="utf-8") as f:
        header = None
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if header is None:
                header = cells
                continue
            if len(cells) > 1:
                texts.add(cells[1])
    return texts


def sources(root):
    for directory, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS and not d.startswith("build"))
        for name in sorted(files):
            if name.endswith((".cpp", ".h")) and not name.endswith("_test.cpp"):
                yield os.path.join(directory, name)


def main(argv):
    if len(argv) != 3:
        print("usage: check_literals.py CATALOGUE.tsv SOURCE_ROOT", file=sys.stderr)
        return 2
    known = catalogue_english(argv[1])
    missing = []
    for path in sources(argv[2]):
        with open(path, encoding="utf-8", errors="replace") as f:
            content = f.read()
        for call in CALL.finditer(content):
            english = joined(call.group(3))
            if english not in known:
                line = content.count("\n", 0, call.start()) + 1
                missing.append(f"{os.path.relpath(path, argv[2])}:{line}: {english!r}")
    for entry in missing:
        print(entry)
    if missing:
        print(f"{len(missing)} English text(s) passed to translate_text have no catalogue "
              "entry; add them to tivask_app/i18n/catalogue.tsv", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
