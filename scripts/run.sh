#!/usr/bin/env bash
# Installs what is missing, builds the loader and its manuals (not the tests, benchmarks and other programs)
# and runs the main job: the loader's window against a real module when one is plugged in, otherwise against
# the emulated "QEL4M v.4005". Without a display it writes screenshots of the window instead and prints their
# paths.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh --target qel4m-loader manuals
bin=build/bin
has_module() { grep -qsi '00006B72:00004756' /sys/class/hidraw/*/device/uevent; }
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: writing screenshots of the loader's window (emulated module) instead:"
    exec bash scripts/screenshots.sh build/screenshots
fi
if has_module; then exec "$bin/qel4m-loader" "$@"; else exec "$bin/qel4m-loader" --emulate "QEL4M v.4005" "$@"; fi
