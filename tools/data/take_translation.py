#!/usr/bin/env python3
"""Brings a translator's work in Tolkar back into the tables of this folder.

Usage: take_translation.py EDITED_COMPS [--apply]

Compares a comps.txt edited in Tolkar with the one the tables write (make_comps.py) and lists every text
that differs: the language, where it is (a form's caption, a component's caption, hint or list item, or a
phrase), the tables' words, the edited words, and where in tools/data the tables' words are written.
With --apply, each changed text that is written in exactly one place here, as one plain string, is replaced
there; then the comparison runs again and lists what is left to edit by hand (a text written in several
places, or built in code). Afterwards run generate.py, so that data/ and the summary's defaults follow.
Exit status: 0 when the edited file says what the tables say, 1 when texts differ.
"""
import codecs
import glob
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
COMBO_CLASSES = ("tcombobox", "ttntcombobox")
CHARSET_CODECS = {186: "cp1257", 204: "cp1251", 161: "cp1253", 162: "cp1254", 163: "cp1258"}
FALLBACK_CODEC = "cp1250"  # as the loader reads every other charset


def undefined_as_latin1(error):
    """A byte the code page leaves undefined reads as the character of the same number, as the loader reads it."""
    return "".join(chr(b) for b in error.object[error.start:error.end]), error.end


codecs.register_error("qel-undefined-byte", undefined_as_latin1)


def decode(text, codec):
    return text.decode(codec, errors="qel-undefined-byte")


def read_language_file(data):
    """{(language, place...): text} of a language file in the order of its lines."""
    texts = {}
    language, codec, form = None, FALLBACK_CODEC, None
    phrase = 0
    for line in data.split(b"\r\n"):
        if not line or line.startswith(b"@"):
            continue
        kind, fields = line[:1], line[1:].split(b"\t")
        if kind == b"%":
            language = fields[0].decode("latin-1")
            codec = CHARSET_CODECS.get(int(fields[1]) if fields[1:] else 0, FALLBACK_CODEC)
            phrase = 0
        elif kind == b"=":
            form = fields[0].decode("latin-1")
            texts[(language, form, "caption")] = decode(fields[1] if fields[1:] else b"", codec)
        elif kind == b"&":
            name, class_name = fields[0].decode("latin-1"), fields[1].decode("latin-1") if fields[1:] else ""
            rest = [decode(field, codec) for field in fields[2:]]
            if class_name.lower() in COMBO_CLASSES:
                for i, item in enumerate(rest):
                    texts[(language, form, name, f"item {i + 1}")] = item
            else:
                texts[(language, form, name, "caption")] = rest[0] if rest else ""
                if len(rest) > 1 and rest[1]:
                    texts[(language, form, name, "hint")] = rest[1]
        elif kind == b"$":
            phrase += 1
            texts[(language, f"phrase {phrase}")] = decode(line[1:], codec)
    return texts


def tables_language_file():
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "comps.txt")
        subprocess.run([sys.executable, os.path.join(HERE, "make_comps.py"), path], check=True)
        with open(path, "rb") as f:
            return f.read()


def python_literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def places(text):
    """(file, line number) of every plain string in tools/data that is exactly this text."""
    literal = python_literal(text)
    found = []
    for path in sorted(glob.glob(os.path.join(HERE, "*.py"))):
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                found.extend([(path, number)] * line.count(literal))
    return found


def differences(edited):
    ours = read_language_file(tables_language_file())
    theirs = read_language_file(edited)
    changed = [(key, ours[key], theirs[key]) for key in theirs if key in ours and ours[key] != theirs[key]]
    added = [key for key in theirs if key not in ours]
    removed = [key for key in ours if key not in theirs]
    return changed, added, removed


def where(key):
    return " ".join(key)


def report(changed, added, removed):
    for key, old, new in changed:
        found = places(old)
        at = ", ".join(f"{os.path.basename(path)}:{line}" for path, line in found) or "built in code"
        print(f"{where(key)}: {old!r} -> {new!r}   [{at}]")
    for key in added:
        print(f"{where(key)}: only in the edited file (a new language, control or phrase: add it to the tables)")
    for key in removed:
        print(f"{where(key)}: only in the tables (the edited file lacks it)")


def apply(changed):
    """Replaces each old text written in exactly one place; returns how many were replaced."""
    replaced = 0
    for _key, old, new in changed:
        found = places(old)
        if len(found) != 1:
            continue
        path, number = found[0]
        with open(path, encoding="utf-8") as f:
            lines = f.readlines()
        lines[number - 1] = lines[number - 1].replace(python_literal(old), python_literal(new))
        with open(path, "w", encoding="utf-8") as f:
            f.writelines(lines)
        replaced += 1
    return replaced


def main():
    args = sys.argv[1:]
    if len(args) not in (1, 2) or (len(args) == 2 and args[1] != "--apply"):
        raise SystemExit(__doc__)
    with open(args[0], "rb") as f:
        edited = f.read()
    changed, added, removed = differences(edited)
    if len(args) == 2 and changed:
        print(f"{apply(changed)} of {len(changed)} changed texts replaced in the tables")
        changed, added, removed = differences(edited)
    report(changed, added, removed)
    if not (changed or added or removed):
        print("the edited file says what the tables say")
        return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
