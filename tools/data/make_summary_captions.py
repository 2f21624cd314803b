#!/usr/bin/env python3
"""Writes src/config/summary/SummaryCaptionDefaults.h: the summary's English default captions.

Usage: make_summary_captions.py OUTPUT
The controls and their order come from summary_captions.py; a control's English caption is its line in the
main window's form (TForm1) of make_comps.py, or, for a control the window fills at run time, its entry in
summary_captions.RUN_TIME_TEXTS. A control that has both, or neither, is an error.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_comps import FORMS, COMBO_CLASSES  # noqa: E402
from summary_captions import SECTIONS, RUN_TIME_TEXTS  # noqa: E402

ENGLISH = 0
HEADER = """\
#pragma once
// The summary's English default captions, by objectName; for combo boxes the items, separated by tabs.
// Written by tools/data/make_summary_captions.py from the language file's tables (tools/data/pages_*.py,
// make_comps.py) and tools/data/summary_captions.py; edit those and run it, not this file.

#include "SummaryCaptions.h"

namespace qel::config {

inline constexpr SummaryCaptionDefault GeneratedSummaryCaptionDefaults[] = {
"""
FOOTER = """\
};

} // namespace qel::config
"""


def main_window_captions():
    """English caption (combo items tab-joined) of every component of the main window's form, by name."""
    captions = {}
    for form, _title, components in FORMS:
        if form != "TForm1":
            continue
        for name, class_name, texts, *_hint in components:
            english = texts[ENGLISH]
            captions[name] = "\t".join(english) if class_name.lower() in COMBO_CLASSES else english
    return captions


def cpp_string(text):
    if not text.isascii() or not text.replace("\t", " ").isprintable():
        raise SystemExit(f"not printable ASCII: {text!r}")
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t") + '"'


def rows():
    captions = main_window_captions()
    seen = set()
    for section, names in SECTIONS:
        yield f"    // {section}"
        for name in names:
            if name in seen:
                raise SystemExit(f"{name} is named twice")
            seen.add(name)
            if (name in captions) == (name in RUN_TIME_TEXTS):
                raise SystemExit(f"{name}: needs exactly one English text, from the language file's tables "
                                 f"or from summary_captions.RUN_TIME_TEXTS")
            text = captions[name] if name in captions else RUN_TIME_TEXTS[name]
            if isinstance(text, tuple):
                text = "\t".join(text)
            yield f"    {{{cpp_string(name)}, {cpp_string(text)}}},"
    unused = set(RUN_TIME_TEXTS) - seen
    if unused:
        raise SystemExit(f"RUN_TIME_TEXTS names controls the summary does not read: {sorted(unused)}")


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    text = HEADER + "".join(row + "\n" for row in rows()) + FOOTER
    with open(sys.argv[1], "wb") as out:
        out.write(text.encode("ascii"))


if __name__ == "__main__":
    main()
