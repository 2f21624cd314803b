#!/usr/bin/env bash
# Makes the screenshots of docs/ and of the manual from the program itself (emulated module with the demo
# installation, offscreen): the Main Screen in English and Russian, the Log page, the users, inputs, zone voice
# and summary pages, the busy window, the connect prompt, the first page of an exported summary, every
# configuration page for the manual, and the changes list, verification, comparison and history in English and
# Russian. The manual's pictures are made in English (docs/manual/images/) and again in Russian and Lithuanian
# under the same names (images/ru/, images/lt/). Run after a build; the next build puts them into the PDF.
set -euo pipefail
cd "$(dirname "$0")/.."
loader=build/bin/qel4m-loader
module=(--emulate "QEL4M v.4005" --emulate-state demo)
shoot() {
    local out=$1
    shift
    QT_QPA_PLATFORM=offscreen "$loader" "${module[@]}" "$@" --screenshot "$out" 2>/dev/null
    echo "$out"
}
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The summary of the demo installation exported as PDF by qelctl, in a language; its first page as a PNG.
summary_pdf() {
    local language=$1 out=$2
    printf '[Settings]\r\nLanguage=%s\r\n' "$language" >"$work/Settings.ini"
    build/bin/qelctl "${module[@]}" read --settings "$work/Settings.ini" --summary-pdf "$work/summary.pdf" >/dev/null
    pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/summary.pdf" "${out%.png}"
    echo "$out"
}

# The README's pictures.
shoot docs/loader-main-en.png --language English
shoot docs/loader-main-ru.png --language Russian
shoot docs/loader-log.png --language English --page log
shoot docs/loader-progress.png --language English --page progress
shoot docs/users-page.png --language English --page 0
shoot docs/inputs-page.png --language English --page 2
shoot docs/zone-voice-page.png --language English --page 9
shoot docs/summary-page.png --language English --page 10
shoot docs/summary-page-ru.png --language Russian --page 10
summary_pdf English docs/summary-pdf.png
review=build/tests/review-screenshots
QT_QPA_PLATFORM=offscreen "$review" docs English en
QT_QPA_PLATFORM=offscreen "$review" docs Russian ru

# The manual's pictures, by language: English in images/, the others in images/ru/ and images/lt/.
for entry in English: Russian:ru Lithuanian:lt; do
    language=${entry%%:*}
    suffix=${entry##*:}
    images=docs/manual/images${suffix:+/$suffix}
    mkdir -p "$images"
    shoot "$images/main-screen.png" --language "$language"
    shoot "$images/progress.png" --language "$language" --page progress
    # The configuration pages, by page index.
    for shot in users:0 gprs-reporting:1 inputs:2 outputs:3 outputs-control:4 security:5 modem:6 advanced:7 \
        phrases:8 zone-voice:9 summary:10; do
        shoot "$images/page-${shot%%:*}.png" --language "$language" --page "${shot##*:}"
    done
    summary_pdf "$language" "$images/summary-pdf.png"
    # What the window shows around a write.
    if [ -z "$suffix" ]; then
        for shot in changes-list verification compare history; do
            cp "docs/$shot-en.png" "$images/$shot.png"
        done
    else
        QT_QPA_PLATFORM=offscreen "$review" "$work" "$language" "$suffix"
        for shot in changes-list verification compare history; do
            cp "$work/$shot-$suffix.png" "$images/$shot.png"
        done
    fi
    # No module: a peer path where nothing listens shows the connect prompt after the wait.
    QT_QPA_PLATFORM=offscreen QEL_HID_SOCKET="$(mktemp -u)" "$loader" --language "$language" \
        --screenshot "$images/connect-prompt.png" 2>/dev/null
    echo "$images/connect-prompt.png"
done
