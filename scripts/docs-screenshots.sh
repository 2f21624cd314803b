#!/usr/bin/env bash
# Makes the screenshots of docs/ and of the manual from the program itself (emulated module, offscreen):
# the Main Screen in English and Russian, the Log page, the users, inputs, zone voice and summary pages, the
# busy window, the connect prompt, the first page of an exported summary, every configuration page for the
# manual, and the changes list, verification, comparison and history in English and Russian. Run after a
# build; the next build puts them into the PDF.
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
shoot docs/users-page.png --emulate "QEL4M v.4005" --language English --page 0
shoot docs/summary-page.png --emulate "QEL4M v.4005" --language English --page 10
shoot docs/summary-page-ru.png --emulate "QEL4M v.4005" --language Russian --page 10
cp docs/summary-page.png "$images/page-summary.png"
# The summary of a full configuration (the benchmark's) exported as PDF; its first page as a PNG.
pdf="$(mktemp --suffix=.pdf)"
QT_QPA_PLATFORM=offscreen build/bin/bench_summary --runs 1 --pdf "$pdf" >/dev/null 2>&1
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$pdf" docs/summary-pdf
rm -f "$pdf"
echo docs/summary-pdf.png
cp docs/summary-pdf.png "$images/summary-pdf.png"
shoot docs/inputs-page.png --emulate "QEL4M v.4005" --language English --page 2
cp docs/loader-main-en.png "$images/main-screen.png"
cp docs/loader-progress.png "$images/progress.png"
shoot "$images/page-gprs-reporting.png" --emulate "QEL4M v.4005" --language English --page 1
shoot docs/zone-voice-page.png --emulate "QEL4M v.4005" --language English --page 9
shoot "$images/page-phrases.png" --emulate "QEL4M v.4005" --language English --page 8
cp docs/zone-voice-page.png "$images/page-zone-voice.png"
cp docs/users-page.png "$images/page-users.png"
cp docs/inputs-page.png "$images/page-inputs.png"
# The manual's pictures of the other configuration pages, by page index.
for shot in outputs:3 outputs-control:4 security:5 modem:6 advanced:7; do
    shoot "$images/page-${shot%%:*}.png" --emulate "QEL4M v.4005" --language English --page "${shot##*:}"
done
# What the window shows around a write, on the emulated module, in English and Russian.
review=build/tests/review-screenshots
QT_QPA_PLATFORM=offscreen "$review" docs English en
QT_QPA_PLATFORM=offscreen "$review" docs Russian ru
for shot in changes-list verification compare history; do
    cp "docs/$shot-en.png" "$images/$shot.png"
done
# No module: a peer path where nothing listens shows the connect prompt after the wait.
QEL_HID_SOCKET="$(mktemp -u)" shoot "$images/connect-prompt.png" --language English
