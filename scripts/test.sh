#!/usr/bin/env bash
# Checks the formatting (scripts/check-format.sh), installs what is missing, builds everything and runs every
# test (unit, end-to-end and widget tests); then builds the Debian package and runs the installed programs
# from it (scripts/package-check.sh); then the whole suite again built with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/), then every fuzz target for a few seconds (scripts/fuzz.sh). Every
# build treats warnings as errors. Any failure, warning, sanitizer report or crash fails the run. Arguments
# go to ctest (e.g. -R Template). After the build, scripts/check-naming.sh checks the code's names against
# .clang-tidy's naming rule. QEL_SKIP_FORMAT_CHECK=1 skips the formatting check, QEL_SKIP_NAMING_CHECK=1 the
# naming check.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
# Read by build.sh (also through package-check.sh) and fuzz.sh.
export QEL_WERROR=ON

if [ "${QEL_SKIP_FORMAT_CHECK:-}" = 1 ]; then
    echo "format check skipped (QEL_SKIP_FORMAT_CHECK=1)"
else
    bash scripts/check-format.sh
fi

bash scripts/build.sh
# The naming check reads build/compile_commands.json, which the build writes.
if [ "${QEL_SKIP_NAMING_CHECK:-}" = 1 ]; then
    echo "naming check skipped (QEL_SKIP_NAMING_CHECK=1)"
else
    bash scripts/check-naming.sh
fi
ctest --preset default -j"$(nproc)" "$@"
bash scripts/package-check.sh

cmake --preset asan -DQEL_WERROR="$QEL_WERROR" >/dev/null
cmake --build --preset asan -j"$(nproc)"
ctest --preset asan -j"$(nproc)" "$@"

bash scripts/fuzz.sh 8
