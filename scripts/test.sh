#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test (unit, end-to-end and widget tests);
# then builds the Debian package and runs the installed programs from it (scripts/package-check.sh);
# then the whole suite again built with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/),
# then every fuzz target for a few seconds (scripts/fuzz.sh). Any failure, sanitizer report or crash
# fails the run. Arguments go to ctest (e.g. -R Template).
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen

bash scripts/build.sh
(cd build && ctest --output-on-failure -j"$(nproc)" "$@")
bash scripts/package-check.sh

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DQEL_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
(cd build-asan && ctest --output-on-failure -j"$(nproc)" "$@")

bash scripts/fuzz.sh 8
