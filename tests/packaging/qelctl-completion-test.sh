#!/usr/bin/env bash
# qelctl's bash completion, run as bash runs it (bash-completion loaded) against the built qelctl: command
# words, the second word of two-word commands, each command's own options, and option values skipped.
#   qelctl-completion-test.sh QELCTL COMPLETION_FILE
set -uo pipefail
qelctl=$(realpath "$1")
PATH="$(dirname "$qelctl"):$PATH"
# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion
# shellcheck disable=SC1090
source "$2"
# Outside a real completion bash refuses compopt; what it would set is not under test.
compopt() { :; }

# The completions for the words given, the last one being completed.
complete_words()
{
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _qelctl qelctl "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//'
}

failed=0
passed=0
expect()
{
    local expected=$1
    shift
    local got
    got=$(complete_words "$@")
    if [ "$got" = "$expected" ]; then
        passed=$((passed + 1))
    else
        echo "completing \"$*\": expected \"$expected\", got \"$got\""
        failed=$((failed + 1))
    fi
}

expect "devices diff history info log provision read readout reset template write" qelctl ""
expect "read readout reset" qelctl re
expect "check new show" qelctl template ""
expect "record show" qelctl log ""
expect "--clear-unused-numbers" qelctl write --cl
expect "--show-secrets" qelctl --emulate "QEL4M v.4005" read --sh
expect "--firmware=" qelctl template check --fi
expect "--emulate-lock-stdin --emulate-lock= --emulate-password-stdin --emulate-password= --emulate-state= --emulate=" qelctl --emu
expect "--password-stdin --password=" qelctl info --passw
expect "--show-secrets --show=" qelctl history --sho
# A value is not a command word: after "--timeout 300" the command is still to come.
expect "info" qelctl --timeout 300 in
expect "" qelctl write --unlock ""
# Before the command only the device options: --json belongs to the commands.
expect "--password-stdin --password=" qelctl --pass
expect "" qelctl --js
expect "--json" qelctl read --js

# Arguments and file values by their kind, in a folder of one file each.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/data/qel4m/History/QEL000101" "$folder/data/qel4m/History/QEL000202" "$folder/sub"
touch "$folder/a.tpl" "$folder/b.gsl" "$folder/c.txt"
cd "$folder" || exit 1
expect "a.tpl data sub" qelctl write ""
expect "a.tpl data sub" qelctl diff ""
expect "a.tpl data sub" qelctl --emulate x template show ""
expect "b.gsl data sub" qelctl log show ""
expect "a.tpl data sub" qelctl read --template ""
expect "a.tpl b.gsl c.txt data sub" qelctl read --summary-pdf ""
XDG_DATA_HOME=$folder/data expect "QEL000101 QEL000202" qelctl history ""
XDG_DATA_HOME=$folder/data expect "QEL000202" qelctl history QEL0002
expect "QEL000101 QEL000202" qelctl history --writable "$folder/data/qel4m" ""
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
