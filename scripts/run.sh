#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the main job: the loader against a real module when
# one is plugged in, otherwise against the emulated "QEL4M v.4005".
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
bin=build/bin
has_module() { grep -qsi '00006B72:00004756' /sys/class/hidraw/*/device/uevent; }
if [ -x "$bin/qel4m-loader" ]; then
    if has_module; then exec "$bin/qel4m-loader" "$@"; else exec "$bin/qel4m-loader" --emulate "QEL4M v.4005" "$@"; fi
fi
if has_module; then exec "$bin/qelctl" readout "$@"; else exec "$bin/qelctl" --emulate "QEL4M v.4005" readout "$@"; fi
