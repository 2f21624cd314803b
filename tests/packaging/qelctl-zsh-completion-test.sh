#!/usr/bin/env zsh
# qelctl's zsh completion against the built qelctl, with zsh's completion builtins replaced by ones that
# print what would be offered: command words, each command's own options, option values skipped, and the
# kind of file or the serials a command's argument takes.
#   qelctl-zsh-completion-test.sh QELCTL COMPLETION_FILE
emulate -L zsh
setopt extended_glob
qelctl=$1
path=(${qelctl:h} $path)
completion=$2

# What the completion offers: compadd's words that match the word being completed, as zsh matches them
# ("=" kept for no-space options), _files as "files:PATTERN", "files" or "folders".
offered=()
compadd()
{
    local array=
    while [[ $1 == -* && $1 != -- ]]; do
        case $1 in
            -S) shift 2 ;;
            -a) array=$2; shift 2 ;;
            *) shift ;;
        esac
    done
    [[ $1 == -- ]] && shift
    local -a candidates
    [[ -n $array ]] && candidates=(${(P)array}) || candidates=("$@")
    offered+=(${(M)candidates:#${(b)words[CURRENT]}*})
}
_files()
{
    case $1 in
        -g) offered+=("files:$2") ;;
        -/) offered+=(folders) ;;
        *) offered+=(files) ;;
    esac
}
_call_program() { shift; "$@"; }
source $completion 2>/dev/null || true

failed=0
passed=0
expect()
{
    local expected=$1
    shift
    words=("$@")
    CURRENT=$#
    offered=()
    _qelctl
    local got=${(j: :)${(o)offered}}
    if [[ $got == $expected ]]; then
        ((passed++))
    else
        print -r -- "completing \"$*\": expected \"$expected\", got \"$got\""
        ((failed++))
    fi
}

expect "devices diff history info log provision read readout reset template write" qelctl ""
expect "read readout reset" qelctl re
expect "check new show" qelctl template ""
expect "record show" qelctl log ""
expect "--clear-unused-numbers" qelctl write --cl
expect "--show-secrets" qelctl --emulate "QEL4M v.4005" read --sh
expect "--firmware=" qelctl template check --fi
expect "--password-stdin --password=" qelctl info --passw
expect "info" qelctl --timeout 300 in
expect "" qelctl write --unlock ""
expect "--json" qelctl read --js
expect "" qelctl --js
expect "files:*.tpl" qelctl write ""
expect "files:*.tpl" qelctl --emulate x template show ""
expect "files:*.gsl" qelctl log show ""
expect "files:*.tpl" qelctl read --template ""
expect "files" qelctl read --summary-pdf ""
expect "folders" qelctl read --data ""

folder=$(mktemp -d)
mkdir -p $folder/qel4m/History/QEL000101 $folder/qel4m/History/QEL000202
XDG_DATA_HOME=$folder expect "QEL000101 QEL000202" qelctl history ""
expect "QEL000101 QEL000202" qelctl history --writable $folder/qel4m ""
rm -rf $folder
print "$passed passed, $failed failed"
((failed == 0))
