#!/usr/bin/env bash
# Makes the screenshots of docs/ and of the manual from the program itself (emulated module, offscreen):
# the Main Screen in English and Russian, the Log page, the busy window, the connect prompt and the zone voice
# page. Pages are added to the manual as they get their controls. Run after a build; the next build puts them
# into the PDF.
set -euo pipefail
cd "$(dirname "$0")/.."
loader=build/bin/qel4m-loader
shoot() {
    local out=$1
    shift
    QT_QPA_PLATFORM=offscreen "$loader" "$@" --screenshot "$out" 2>/dev/null
    echo "$out"
}
images=docs/manual/images
mkdir -p "$images"
shoot docs/loader-main-en.png --emulate "QEL4M v.4005" --language English
shoot docs/loader-main-ru.png --emulate "QEL4M v.4005" --language Russian
shoot docs/loader-log.png --emulate "QEL4M v.4005" --language English --page log
shoot docs/loader-progress.png --emulate "QEL4M v.4005" --language English --page progress
shoot docs/zone-voice-page.png --emulate "QEL4M v.4005" --language English --page 9
shoot "$images/page-phrases.png" --emulate "QEL4M v.4005" --language English --page 8
cp docs/loader-main-en.png "$images/main-screen.png"
cp docs/loader-progress.png "$images/progress.png"
cp docs/zone-voice-page.png "$images/page-zone-voice.png"
# No module: a peer path where nothing listens shows the connect prompt after the wait.
QEL_HID_SOCKET="$(mktemp -u)" shoot "$images/connect-prompt.png" --language English
