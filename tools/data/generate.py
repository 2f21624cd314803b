#!/usr/bin/env python3
"""Writes every file generated from the tables of this folder, or checks the checkout's copies against them.

Usage: generate.py             write them into the checkout (data/, the summary's default captions, the settings' names)
       generate.py --into DIR  write them under DIR, with the same relative paths
       generate.py --check     write them into a temporary folder and compare byte for byte with the
                               checkout's; exit 1 and name each file that differs
"""
import filecmp
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))

# Every generated file, relative to the checkout, each written by one generator of this folder.
GENERATED = [
    "data/comps.txt",
    "data/CID_Descriptions.txt",
    "data/APN.txt",
    "data/voice phrases/English.txt",
    "data/voice phrases/Lithuanian.txt",
    "data/voice phrases/Russian.txt",
    "src/config/summary/SummaryCaptionDefaults.h",
    "src/config/SettingNameDefaults.h",
]


def run(script, *args):
    subprocess.run([sys.executable, os.path.join(HERE, script), *args], check=True)


def write_all(root):
    os.makedirs(os.path.join(root, "src", "config", "summary"), exist_ok=True)
    run("make_data_files.py", os.path.join(root, "data"))
    run("make_comps.py", os.path.join(root, "data", "comps.txt"))
    run("make_summary_captions.py", os.path.join(root, "src", "config", "summary", "SummaryCaptionDefaults.h"))
    run("make_setting_names.py", os.path.join(root, "src", "config", "SettingNameDefaults.h"))


def written_files(root):
    return sorted(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
                  for folder, _dirs, names in os.walk(root) for name in names)


def check():
    with tempfile.TemporaryDirectory() as scratch:
        write_all(scratch)
        written = written_files(scratch)
        if written != sorted(GENERATED):
            print(f"the generators wrote {written}, expected {sorted(GENERATED)}")
            return 1
        differing = [path for path in GENERATED
                     if not os.path.exists(os.path.join(ROOT, path))
                     or not filecmp.cmp(os.path.join(scratch, path), os.path.join(ROOT, path), shallow=False)]
    for path in differing:
        print(f"{path} differs from what tools/data writes: run python3 tools/data/generate.py")
    if not differing:
        print(f"{len(GENERATED)} generated files match their tables")
    return 1 if differing else 0


def main():
    args = sys.argv[1:]
    if args == ["--check"]:
        return check()
    if len(args) == 2 and args[0] == "--into":
        write_all(args[1])
    elif not args:
        write_all(ROOT)
    else:
        raise SystemExit(__doc__)
    return 0


if __name__ == "__main__":
    sys.exit(main())
