#!/usr/bin/env bash
# The manual pages name exactly the options the programs take: every option of a program's --help (for
# qelctl: of every command's --help) is in its page, and the page's synopsis and option lists name no
# option the program lacks.
#   man-pages-match-help.sh BIN_DIR MAN_DIR     (MAN_DIR holds the generated PROGRAM.1 files)
set -euo pipefail
bin=$1
man=$2
export QT_QPA_PLATFORM=offscreen
failed=0

help_options() { sed -n 's/^  \(-[a-zA-Z], \)\{0,1\}\(--[a-z][a-z-]*\).*/\2/p' | LC_ALL=C sort -u; }
# The options a page gives in its SYNOPSIS, COMMANDS and OPTIONS (other sections may name other programs').
page_options()
{
    awk '/^\.SH/ { keep = ($2 == "SYNOPSIS" || $2 == "COMMANDS" || $2 == "OPTIONS") } keep' "$man/$1.1" |
        grep -o '\\-\\-[a-z][a-z\\-]*' | sed 's/\\-/-/g' | LC_ALL=C sort -u
}

compare() {
    local program=$1 from_help=$2 from_page
    from_page=$(page_options "$program")
    local missing extra
    missing=$(LC_ALL=C comm -23 <(echo "$from_help") <(echo "$from_page"))
    extra=$(LC_ALL=C comm -13 <(echo "$from_help") <(echo "$from_page"))
    if [ -n "$missing" ]; then
        echo "$program.1 lacks: $(echo $missing)"
        failed=1
    fi
    if [ -n "$extra" ]; then
        echo "$program.1 names options $program does not take: $(echo $extra)"
        failed=1
    fi
    echo "$program: $(echo "$from_help" | wc -l) options checked"
}

for program in qel4m-loader tolkar qel-emulator; do
    compare "$program" "$("$bin/$program" --help 2>/dev/null | help_options)"
done

commands=$("$bin/qelctl" --help | sed -n '/^commands:/,$ s/^  \([a-z][a-z ]*[a-z]\)  .*/\1/p')
[ -n "$commands" ] || { echo "qelctl --help lists no command"; exit 1; }
all=$(printf -- '--version\n--help\n')
while IFS= read -r command; do
    # shellcheck disable=SC2086
    all+=$'\n'$("$bin/qelctl" $command --help | help_options)
    # Each command has its own entry in COMMANDS (".B info", ".BI "template show " FILE").
    if ! grep -Eq "^\.BI? \"?$command( |\"|$)" "$man/qelctl.1"; then
        echo "qelctl.1 has no entry for the command \"$command\""
        failed=1
    fi
done <<<"$commands"
compare qelctl "$(echo "$all" | LC_ALL=C sort -u)"

if [ "$failed" -ne 0 ]; then
    exit 1
fi
