#!/usr/bin/env bash
# Renders the loader's window against the emulated module with the offscreen platform and prints the PNGs'
# paths: the Main Screen, every configuration page, the Log page and the busy window.
#
#   bash scripts/screenshots.sh [OUTPUT_DIR] [LANGUAGE]     (default build/screenshots, English)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screenshots}
language=${2:-English}
mkdir -p "$out"
shoot() {
    local name=$1
    shift
    QT_QPA_PLATFORM=offscreen build/bin/qel4m-loader --emulate "QEL4M v.4005" --language "$language" \
        --screenshot "$out/$name.png" "$@" 2>/dev/null
    echo "$out/$name.png"
}
shoot main-screen
for page in 0 1 2 3 4 5 6 7 8 9 10; do shoot "page-$page" --page "$page"; done
shoot log --page log
shoot progress --page progress
