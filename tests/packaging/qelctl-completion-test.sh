#!/usr/bin/env bash
# qelctl's bash completion, run as bash runs it (bash-completion loaded) against the built qelctl: command
# words, the second word of two-word commands, each command's own options, and option values skipped.
#   qelctl-completion-test.sh QELCTL COMPLETION_FILE
set -uo pipefail
qelctl=$1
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

expect "diff history info log provision read readout reset template write" qelctl ""
expect "read readout reset" qelctl re
expect "check new show" qelctl template ""
expect "show" qelctl log ""
expect "--clear-unused-numbers" qelctl write --cl
expect "--show-secrets" qelctl --emulate "QEL4M v.4005" read --sh
expect "--firmware=" qelctl template check --fi
expect "--emulate-lock-stdin --emulate-lock= --emulate-password-stdin --emulate-password= --emulate=" qelctl --emu
expect "--password-stdin --password=" qelctl info --passw
expect "--show-secrets --show=" qelctl history --sho
# A value is not a command word: after "--timeout 300" the command is still to come.
expect "info" qelctl --timeout 300 in
expect "" qelctl write --unlock ""
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
