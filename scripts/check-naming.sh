#!/usr/bin/env bash
# Checks that the project's own C++ code names things as .clang-tidy's readability-identifier-naming says
# (Qt's conventions). Runs clang-tidy with that one check, in parallel, over every translation unit of src/,
# apps/, tests/, bench/ and tools/ in the build's compile_commands.json (any build writes it) and over the
# fuzz targets, which the default build leaves out: they get the flags of the libraries they link. Headers
# are checked as .clang-tidy's HeaderFilterRegex says; code generated into the build folder (moc) is not.
# Changes nothing: prints each name that breaks the rule and exits 1 when there is any.
# Usage: scripts/check-naming.sh [BUILD_DIR]   (default build/; QEL_NAMING_JOBS sets the parallel runs)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build}
jobs=${QEL_NAMING_JOBS:-$(nproc)}

command -v clang-tidy >/dev/null || { echo "check-naming: clang-tidy is missing (scripts/setup-debian.sh)" >&2; exit 2; }
[ -f "$build/compile_commands.json" ] ||
    { echo "check-naming: no $build/compile_commands.json; build first (scripts/build.sh)" >&2; exit 2; }

# Names this check passes over on purpose; each line a file (a regex on the path from the checkout) and the
# names it lets pass (a regex).
#  - TQEL2.h: the event signals are named after the module's events (OnAPN, OnConnect, OnState, OnUsart, ...);
#    the serial log and the tests know them by those names.
exclusions='
src/link/TQEL2\.h	^On[A-Z]
'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The compile database of the check: the project's own entries, and one entry per fuzz target with the
# include paths and definitions of the link, config and lang libraries.
python3 - "$root" "$build" "$work" <<'EOF'
import json, os, re, shlex, sys
root, build, work = sys.argv[1:]
with open(os.path.join(build, 'compile_commands.json')) as f:
    entries = json.load(f)
own = re.compile(re.escape(root) + r'/(src|apps|tests|bench|tools)/')
selected = [e for e in entries if own.match(os.path.abspath(os.path.join(e['directory'], e['file'])))]
flags = []
for e in selected:
    if not re.search(r'/src/(link|config|lang)/', e['file']):
        continue
    words = e['arguments'] if 'arguments' in e else shlex.split(e['command'])
    for i, word in enumerate(words):
        if word in ('-isystem', '-I'):
            flag = [word, words[i + 1]]
        elif re.match(r'-(I|D|std=)', word):
            flag = [word]
        else:
            continue
        if flag not in flags:
            flags.append(flag)
fuzz = os.path.join(root, 'fuzz')
for name in sorted(os.listdir(fuzz)):
    if name.endswith('.cpp'):
        source = os.path.join(fuzz, name)
        selected.append({'directory': os.path.abspath(build), 'file': source,
                         'arguments': ['c++'] + sum(flags, []) + ['-c', source]})
with open(os.path.join(work, 'compile_commands.json'), 'w') as f:
    json.dump(selected, f)
with open(os.path.join(work, 'files'), 'w') as f:
    f.write(''.join(e['file'] + '\n' for e in selected))
EOF

# One clang-tidy per translation unit; a unit that does not compile fails the check (exit 2).
mkdir "$work/out"
export work
# shellcheck disable=SC2016 # the inner sh expands $1 and $work itself
xargs -a "$work/files" -d '\n' -P "$jobs" -n 1 sh -c '
    out="$work/out/$(printf %s "$1" | tr / _)"
    clang-tidy -p "$work" --quiet --checks=-*,readability-identifier-naming "$1" >"$out" 2>&1 ||
        printf "%s\n" "$1" >>"$work/failed"' sh
if [ -s "$work/failed" ]; then
    while read -r file; do cat "$work/out/$(printf %s "$file" | tr / _)"; done <"$work/failed" >&2
    echo "check-naming: clang-tidy failed on $(wc -l <"$work/failed") files" >&2
    exit 2
fi

count=$(wc -l <"$work/files")
python3 - "$root" "$work" "$exclusions" "$count" <<'EOF'
import os, re, sys
root, work, exclusions, count = sys.argv[1:]
rules = [line.split('\t') for line in exclusions.strip().splitlines()]
warning = re.compile(re.escape(root) + r'/((?:src|apps|tests|bench|fuzz|tools)/[^:]*):(\d+):(\d+): warning: '
                     r"(invalid case style for [^']*'([^']*)'.*) \[readability-identifier-naming\]$")
found = set()
for name in os.listdir(os.path.join(work, 'out')):
    with open(os.path.join(work, 'out', name), errors='replace') as f:
        for line in f:
            m = warning.match(re.sub(r'\x1b\[[0-9;]*m', '', line.rstrip('\n')))
            if m and not any(re.fullmatch(path, m[1]) and re.search(names, m[5]) for path, names in rules):
                found.add((m[1], int(m[2]), int(m[3]), m[4]))
for path, line, column, text in sorted(found):
    print(f'{path}:{line}:{column}: {text}')
if found:
    print(f'check-naming: {len(found)} names break .clang-tidy\'s naming rule', file=sys.stderr)
    sys.exit(1)
print(f'check-naming: {count} translation units follow .clang-tidy\'s naming rule')
EOF
