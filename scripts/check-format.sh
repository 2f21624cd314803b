#!/usr/bin/env bash
# Checks that the project's own C++ sources (src/, apps/, tests/, bench/, fuzz/, tools/) are formatted as
# .clang-format says. Changes nothing: prints each file that clang-format would change and exits 1 when
# there is any. Run clang-format -i on a file you edit to fix it.
set -euo pipefail
cd "$(dirname "$0")/.."

command -v clang-format >/dev/null || { echo "check-format: clang-format is missing (scripts/setup-debian.sh)" >&2; exit 2; }

mapfile -t sources < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'apps/*.cpp' 'apps/*.h' 'tests/*.cpp' 'tests/*.h' \
    'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h' 'tools/*.cpp' 'tools/*.h')
# One clang-format run over all files; each file it would change is named in its "error:" lines.
status=0
report=$(clang-format --dry-run -Werror --style=file "${sources[@]}" 2>&1) || status=$?
mapfile -t differing < <(sed -nE 's/^(.*):[0-9]+:[0-9]+: error: .*\[-Wclang-format-violations\]$/\1/p' <<<"$report" |
    LC_ALL=C sort -u)
if [ "$status" -ne 0 ] && [ ${#differing[@]} -eq 0 ]; then
    echo "$report" >&2
    echo "check-format: clang-format failed (exit $status)" >&2
    exit 2
fi
if [ ${#differing[@]} -gt 0 ]; then
    printf '%s\n' "${differing[@]}"
    echo "check-format: ${#differing[@]} of ${#sources[@]} files differ from .clang-format" >&2
    exit 1
fi
echo "check-format: ${#sources[@]} files match .clang-format"
