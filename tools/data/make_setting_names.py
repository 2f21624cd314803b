#!/usr/bin/env python3
"""Writes src/config/SettingNameDefaults.h: each template key's name phrase and English name.

Usage: make_setting_names.py OUTPUT
The names and their phrase numbers come from setting_names.py.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from setting_names import FIRST, NAMES  # noqa: E402

ENGLISH = 0
HEADER = """\
#pragma once
// The readable name of every template key: its phrase in the language file and its English text (%1 the key's
// number counted from 1). Written by tools/data/make_setting_names.py from tools/data/setting_names.py; edit
// that and run it, not this file.

namespace qel::config {

struct SettingNameDefault
{
    const char* key;
    int phrase;
    const char* english;
};

inline constexpr SettingNameDefault GeneratedSettingNames[] = {
"""
FOOTER = """\
};

} // namespace qel::config
"""


def cpp_string(text):
    if not text.isascii() or not text.isprintable():
        raise SystemExit(f"not printable ASCII: {text!r}")
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def rows():
    keys = set()
    for index, (key, texts) in enumerate(NAMES):
        if key in keys:
            raise SystemExit(f"{key} is named twice")
        keys.add(key)
        yield f"    {{{cpp_string(key)}, {FIRST + index}, {cpp_string(texts[ENGLISH])}}},"


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    text = HEADER + "".join(row + "\n" for row in rows()) + FOOTER
    with open(sys.argv[1], "wb") as out:
        out.write(text.encode("ascii"))


if __name__ == "__main__":
    main()
