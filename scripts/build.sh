#!/usr/bin/env bash
# Configures and builds the project into build/ (Release with debug info: the "default" preset of
# CMakePresets.json). QEL_WERROR=ON in the environment turns warnings into errors (scripts/test.sh sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh
cmake --preset default ${QEL_WERROR:+-DQEL_WERROR="$QEL_WERROR"} >/dev/null
cmake --build --preset default -j"$(nproc)" "$@"
