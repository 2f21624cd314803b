#!/usr/bin/env bash
# The desktop's view of the programs: the desktop entries and metainfo as the package installs them are valid
# and name each program in every language of the window; a template (.tpl) is of the templates' file type and
# the loader's entry opens it; the udev rule gives the module to the local seat and to plugdev, on hidraw only.
#   desktop-integration-test.sh SOURCE_PACKAGING_DIR BUILD_PACKAGING_DIR
set -euo pipefail
source_dir=$1
build_dir=$2
failed=0
fail() {
    echo "$*"
    failed=1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for entry in "$source_dir"/desktop/*.desktop; do
    name=$(basename "$entry")
    desktop-file-validate "$entry" || fail "$name is not valid"
    for key in 'Name\[lt\]' 'Name\[ru\]' 'GenericName\[lt\]' 'GenericName\[ru\]' 'Comment\[lt\]' 'Comment\[ru\]'; do
        grep -q "^$key=." "$entry" || fail "$name has no ${key//\\/}"
    done
done
for metainfo in "$build_dir"/*.metainfo.xml; do
    name=$(basename "$metainfo")
    appstreamcli validate --no-net "$metainfo" >"$work/validate.txt" 2>&1 || {
        cat "$work/validate.txt"
        fail "$name is not valid"
    }
    for element in '<url type="homepage">' '<screenshot type="default">' '<developer_name>' '<release version='; do
        grep -q "$element" "$metainfo" || fail "$name has no $element"
    done
done
[ -f "$build_dir/org.qel4m.Tolkar.metainfo.xml" ] || fail "Tolkar has no metainfo"

# The MIME database built from the package's type alone: *.tpl is a template, and the loader's entry takes
# templates as a file argument.
mkdir -p "$work/mime/packages"
cp "$source_dir/mime/qel4m.xml" "$work/mime/packages/"
update-mime-database "$work/mime" 2>"$work/mime.err" || fail "update-mime-database rejects mime/qel4m.xml: $(cat "$work/mime.err")"
grep -q '^50:application/x-qel4m-template:\*\.tpl$' "$work/mime/globs2" ||
    fail "*.tpl is not of the type application/x-qel4m-template"
loader=$source_dir/desktop/org.qel4m.Loader.desktop
grep -q '^MimeType=application/x-qel4m-template;$' "$loader" || fail "the loader's entry takes no templates"
grep -Eq '^Exec=qel4m-loader %[fF]$' "$loader" || fail "the loader's entry passes no file to the loader"

rules=$source_dir/60-qel-module.rules
rule_lines=$(grep -v '^#' "$rules" | grep -c .)
[ "$rule_lines" -eq 1 ] || fail "the udev rule has $rule_lines rules, hidraw's alone is needed"
grep -q '^KERNEL=="hidraw\*", ATTRS{idVendor}=="6b72", ATTRS{idProduct}=="4756", MODE="0660", GROUP="plugdev", TAG+="uaccess"$' \
    "$rules" || fail "the hidraw rule does not give the module to plugdev and the local seat"

[ "$failed" -eq 0 ] && echo "desktop integration: entries, metainfo, MIME type and udev rule checked"
exit "$failed"
