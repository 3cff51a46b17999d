#!/usr/bin/env python3
"""Turns catalogue.tsv into the compiled translation table and its two indexes.

usage: generate_catalogue.py CATALOGUE.tsv OUTPUT_DIR

Writes OUTPUT_DIR/catalogue_generated.h (entry count, sorted keys for
compile-time entry lookup, index parameters) and OUTPUT_DIR/catalogue_generated.cpp
(the text pool, the eleven language blocks and the two hash indexes). Any fault
in the source fails the build with file:line: message lines.

The hash below must stay identical to index_hash() in catalogue.cpp.
"""

import os
import re
import sys

LANGUAGES = ["en-US", "zh-CN", "zh-TW", "fr-FR", "de-DE", "es-ES", "pt-BR",
             "it-IT", "ru-RU", "ja-JP", "ko-KR"]
# Block order of the compiled table: the interface-language index.
BLOCK_ORDER = ["zh-CN", "en-US", "zh-TW", "fr-FR", "de-DE", "es-ES", "pt-BR",
               "it-IT", "ru-RU", "ja-JP", "ko-KR"]
KEY_RE = re.compile(r"^[a-z][a-z0-9_]*(\.[a-z][a-z0-9_]*){1,3}$")
KEY_MIN, KEY_MAX = 8, 56
TEXT_MIN, TEXT_MAX, ENGLISH_MAX = 2, 513, 508
MASK = (1 << 64) - 1


def placeholders(text):
    """The placeholder names of a template, as the formatter reads them."""
    names = []
    i = 0
    while i < len(text):
        c = text[i]
        if c in "{}" and text[i:i + 2] in ("{{", "}}"):
            i += 2
        elif c == "{":
            end = text.find("}", i + 1)
            if end < 0:
                break
            names.append(text[i + 1:end])
            i = end + 1
        else:
            i += 1
    return sorted(names)


def load(data, n):
    return int.from_bytes(data[:n].ljust(8, b"\0"), "little")


def index_hash(data, seed):
    n = len(data)
    k = min(n, 8)
    head = load(data, k)
    middle = load(data[(n - k) // 2:], k)
    tail = load(data[n - k:], k)
    h = ((head ^ seed) * 0x9E3779B97F4A7C15) & MASK
    h ^= ((middle + n) * 0xC2B2AE3D27D4EB4F) & MASK
    h ^= ((tail ^ (h >> 29)) * 0x165667B19E3779F9) & MASK
    h ^= h >> 32
    return h


def build_index(items, seed):
    """Open addressing with linear probing over (bytes, entry) items, at most a
    quarter full. Returns the slots and the probes that finding every item takes."""
    size = 1
    while size < 4 * len(items):
        size *= 2
    slots = [-1] * size
    probes = 0
    for data, entry in items:
        s = index_hash(data, seed) & (size - 1)
        probes += 1
        while slots[s] != -1:
            s = (s + 1) & (size - 1)
            probes += 1
        slots[s] = entry
    return slots, probes


def pick_seed(items):
    """The seed among a few whose table needs the fewest probes."""
    best = None
    for seed in range(1, 64):
        slots, probes = build_index(items, seed)
        if best is None or probes < best[0]:
            best = (probes, seed, slots)
    return best[1], best[2]


def read_catalogue(path):
    errors = []
    rows = []
    with open(path, "rb") as f:
        raw = f.read()
    try:
        content = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        return None, [f"{path}: not valid UTF-8 ({e})"]
    lines = content.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    header = None
    for number, line in enumerate(lines, 1):
        where = f"{path}:{number}"
        if "\r" in line:
            errors.append(f"{where}: carriage return in line")
            continue
        if line.startswith("#") or line == "":
            continue
        cells = line.split("\t")
        if header is None:
            if cells != ["key"] + LANGUAGES:
                errors.append(f"{where}: header must be: key " + " ".join(LANGUAGES))
                return None, errors
            header = cells
            continue
        if len(cells) > len(header):
            errors.append(f"{where}: {len(cells)} columns, at most {len(header)} allowed "
                          "(a text may not hold a tab)")
            continue
        cells += [""] * (len(header) - len(cells))
        rows.append((where, cells[0], dict(zip(LANGUAGES, cells[1:]))))
    if header is None:
        errors.append(f"{path}: no header line")
    return rows, errors


def check(rows):
    errors = []
    seen = {}
    previous = None
    for where, key, texts in rows:
        kb = key.encode()
        if not KEY_RE.match(key) or not KEY_MIN <= len(kb) <= KEY_MAX:
            errors.append(f"{where}: malformed key '{key}' (lower-case words, 2 to 4 "
                          f"dot-separated segments each starting with a letter, "
                          f"{KEY_MIN} to {KEY_MAX} bytes)")
        if key in seen:
            errors.append(f"{where}: duplicate key '{key}' (first at {seen[key]})")
        seen.setdefault(key, where)
        if previous is not None and kb <= previous:
            errors.append(f"{where}: key '{key}' is out of byte order")
        previous = kb
        english = texts["en-US"]
        if english == "":
            errors.append(f"{where}: {key}: empty English text")
            continue
        wanted = placeholders(english)
        for language, text in texts.items():
            if text == "":
                continue
            size = len(text.encode())
            limit = ENGLISH_MAX if language == "en-US" else TEXT_MAX
            if not TEXT_MIN <= size <= limit:
                errors.append(f"{where}: {key} [{language}]: text of {size} bytes, "
                              f"allowed {TEXT_MIN} to {limit}")
            if "\n" in text or "\t" in text or "\r" in text:
                errors.append(f"{where}: {key} [{language}]: line break or tab in text")
            if text != text.strip():
                errors.append(f"{where}: {key} [{language}]: leading or trailing white space")
            got = placeholders(text)
            if got != wanted:
                errors.append(f"{where}: {key} [{language}]: placeholders {got} "
                              f"differ from English {wanted}")
    return errors


def cxx_string(text):
    out = []
    for b in text.encode():
        if b in (0x22, 0x5C):
            out.append("\\" + chr(b))
        elif 0x20 <= b < 0x7F and b != 0x3F:  # '?' escaped: no trigraph surprises
            out.append(chr(b))
        else:
            out.append(f"\\{b:03o}")
    return '"' + "".join(out) + '"'


def text_index(rows):
    """English text -> entry: unique texts map to their entry; shared texts map
    to the highest entry when all blocks agree, and are left out otherwise."""
    by_text = {}
    for entry, (_, _, texts) in enumerate(rows):
        by_text.setdefault(texts["en-US"], []).append(entry)
    items = []
    for english, entries in by_text.items():
        if len(entries) > 1:
            first = rows[entries[0]][2]
            if any(resolved(rows[e][2]) != resolved(first) for e in entries[1:]):
                continue
        items.append((english.encode(), entries[-1]))
    return items


def resolved(texts):
    return [texts[lang] or texts["en-US"] for lang in BLOCK_ORDER]


def write_if_changed(path, content):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == content:
                return
    except FileNotFoundError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(content)
    os.replace(tmp, path)


def generate(rows, out_dir):
    count = len(rows)
    assert count < 32768, "the index slots hold entry numbers as int16"
    keys = [key for _, key, _ in rows]
    key_items = [(k.encode(), i) for i, k in enumerate(keys)]
    text_items = text_index(rows)
    key_seed, key_slots = pick_seed(key_items)
    text_seed, text_slots = pick_seed(text_items)
    key_lengths = [len(d) for d, _ in key_items]
    text_lengths = [len(d) for d, _ in text_items]

    header = [
        "// Generated from tivask_app/i18n/catalogue.tsv by generate_catalogue.py. Do not edit.",
        "#pragma once",
        "",
        "#include <cstddef>",
        "#include <cstdint>",
        "#include <string_view>",
        "",
        "namespace tivask::i18n::generated {",
        "",
        f"inline constexpr std::size_t kEntryCount = {count};",
        f"inline constexpr std::size_t kLanguageCount = {len(BLOCK_ORDER)};",
        f"inline constexpr std::size_t kKeyMinLength = {min(key_lengths)};",
        f"inline constexpr std::size_t kKeyMaxLength = {max(key_lengths)};",
        f"inline constexpr std::size_t kTextMinLength = {min(text_lengths)};",
        f"inline constexpr std::size_t kTextMaxLength = {max(text_lengths)};",
        f"inline constexpr std::size_t kKeySlotCount = {len(key_slots)};",
        f"inline constexpr std::size_t kTextSlotCount = {len(text_slots)};",
        f"inline constexpr std::uint64_t kKeySeed = {key_seed};",
        f"inline constexpr std::uint64_t kTextSeed = {text_seed};",
        "",
        "// Every key in ascending byte order; a key's position is its entry number.",
        "inline constexpr std::string_view kKeys[kEntryCount] = {",
    ]
    header += [f"    {cxx_string(k)}," for k in keys]
    header += [
        "};",
        "",
        "// Language-major: one block of kEntryCount texts per interface language.",
        "extern const std::string_view kTexts[kLanguageCount][kEntryCount];",
        "// Hash slots holding an entry number, -1 when empty.",
        "extern const std::int16_t kKeySlots[kKeySlotCount];",
        "extern const std::int16_t kTextSlots[kTextSlotCount];",
        "",
        "}  // namespace tivask::i18n::generated",
        "",
    ]

    pool = []
    offsets = {}
    size = 0
    for _, _, texts in rows:
        for text in texts.values():
            if text and text not in offsets:
                offsets[text] = size
                pool.append(text)
                size += len(text.encode())

    source = [
        "// Generated from tivask_app/i18n/catalogue.tsv by generate_catalogue.py. Do not edit.",
        '#include "mirvol_i18n/catalogue_generated.h"',
        "",
        "namespace tivask::i18n::generated {",
        "namespace {",
        "",
        "// Every distinct text once; the blocks point into it, so an untranslated",
        "// entry refers to the very English text.",
        f"constexpr char kPool[{size + 1}] =",
    ]
    source += [f"    {cxx_string(t)}" for t in pool]
    source += [
        "    ;",
        "",
        "constexpr std::string_view at(std::size_t offset, std::size_t size) {",
        "  return std::string_view(kPool + offset, size);",
        "}",
        "",
        "}  // namespace",
        "",
        "const std::string_view kTexts[kLanguageCount][kEntryCount] = {",
    ]
    for language in BLOCK_ORDER:
        source.append(f"    {{  // {language}")
        for _, key, texts in rows:
            text = texts[language] or texts["en-US"]
            source.append(f"        at({offsets[text]}, {len(text.encode())}),  // {key}")
        source.append("    },")
    source.append("};")
    source.append("")
    for name, slots in (("kKeySlots", key_slots), ("kTextSlots", text_slots)):
        source.append(f"const std::int16_t {name}[{len(slots)}] = {{")
        for i in range(0, len(slots), 16):
            source.append("    " + ", ".join(str(s) for s in slots[i:i + 16]) + ",")
        source.append("};")
        source.append("")
    source.append("}  // namespace tivask::i18n::generated")
    source.append("")

    os.makedirs(out_dir, exist_ok=True)
    write_if_changed(os.path.join(out_dir, "catalogue_generated.h"), "\n".join(header))
    write_if_changed(os.path.join(out_dir, "catalogue_generated.cpp"), "\n".join(source))


def main(argv):
    if len(argv) != 3:
        print("usage: generate_catalogue.py CATALOGUE.tsv OUTPUT_DIR", file=sys.stderr)
        return 2
    rows, errors = read_catalogue(argv[1])
    if rows is not None:
        errors += check(rows)
    if errors:
        for e in errors:
            print(e, file=sys.stderr)
        print(f"translation catalogue: {len(errors)} problem(s)", file=sys.stderr)
        return 1
    generate(rows, argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
