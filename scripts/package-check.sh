#!/usr/bin/env bash
# Checks the Debian package as an installer gets it. Builds it (scripts/package.sh); lintian must report no
# error, the desktop entries and the AppStream metainfo must validate. Then unpacks it into a temporary root
# (dpkg -x) and runs the installed qelctl (read, reset), qel4m-loader and tolkar from there with an empty HOME and no XDG_*
# folders of the caller: each must find its data under the unpacked share/qel4m and write only under that
# HOME, never into the package root nor the working folder. Works as root too: an installed program never
# writes beside itself, whoever may write there.
set -euo pipefail
cd "$(dirname "$0")/.."

deb=$(bash scripts/package.sh | tail -1)
echo "package: $deb"
failed=0
fail() {
    echo "package-check: $*" >&2
    failed=1
}

echo "lintian:"
lintian --fail-on error "$deb" || fail "lintian reports an error"
# "Open manual" needs xdg-open.
dpkg-deb -f "$deb" Recommends | grep -qw xdg-utils || fail "the package does not recommend xdg-utils"

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
root=$work/root
home=$work/home
cwd=$work/cwd
mkdir -p "$root" "$home" "$cwd"
dpkg -x "$deb" "$root"

# Every manual of docs/manual/ ships as Manuals/<Language>.pdf, where the loader's "Manual" button looks.
for source in docs/manual/*.md; do
    pdf=$root/usr/share/qel4m/Manuals/$(basename "$source" .md).pdf
    head -c 5 "$pdf" 2>/dev/null | grep -q '^%PDF-' || fail "the package holds no PDF ${pdf#"$root"}"
done

for entry in "$root"/usr/share/applications/*.desktop; do
    desktop-file-validate "$entry" || fail "desktop entry $(basename "$entry") is not valid"
done
for metainfo in "$root"/usr/share/metainfo/*.xml; do
    appstreamcli validate --no-net "$metainfo" >/dev/null || {
        appstreamcli validate --no-net "$metainfo"
        fail "metainfo $(basename "$metainfo") is not valid"
    }
done

# Every file and folder of the root with its size, time and mode: nothing may change while the programs run.
snapshot() { (cd "$root" && find . -printf '%p %s %T@ %m\n' | LC_ALL=C sort); }
before=$(snapshot)

# The installed programs in a clean environment: HOME is the empty folder, XDG_* unset (the runtime folder
# is the one exception, kept inside HOME so that Qt needs nothing else).
mkdir -m 0700 "$home/runtime"
installed() {
    (cd "$cwd" && timeout 120 env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/runtime" LANG=C.UTF-8 \
        QT_QPA_PLATFORM=offscreen "$@")
}

out=$(installed "$root/usr/bin/qelctl" --emulate "QEL4M v.4005" read 2>"$work/qelctl.err") ||
    fail "qelctl read failed: $(cat "$work/qelctl.err")"
grep -q '^module: QEL4M v.4005' <<<"$out" || fail "qelctl read printed no module line"
echo "qelctl read: $(wc -l <<<"$out") lines"

# A factory reset keeps the module's settings before and after in the history of the user's folder.
installed "$root/usr/bin/qelctl" --emulate "QEL4M v.4005" reset --yes >/dev/null 2>"$work/reset.err" ||
    fail "qelctl reset failed: $(cat "$work/reset.err")"
user_data=$home/.local/share/qel4m
[ -n "$(find "$user_data/History" -name '*-reset-after.tpl' 2>/dev/null)" ] ||
    fail "qelctl reset kept no history in $user_data/History"

# The same without a display and without a platform chosen: help, version and pictures need neither.
headless() {
    (cd "$cwd" && timeout 120 env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/runtime" LANG=C.UTF-8 "$@")
}

# A picture in another language changes no setting. A picture in the settings' language stores it (the
# loader stores a language only when its language file had it: the installed share/qel4m/comps.txt was found).
headless "$root/usr/bin/qel4m-loader" --emulate "QEL4M v.4005" --language Russian --screenshot "$work/loader.png" \
    2>"$work/loader.err" || fail "qel4m-loader --screenshot failed: $(cat "$work/loader.err")"
[ -s "$work/loader.png" ] || fail "qel4m-loader wrote no screenshot"
user_config=$home/.config/qel4m
! grep -rqs '^Language=Russian' "$home" || fail "qel4m-loader --language Russian --screenshot stored the language"
headless "$root/usr/bin/qel4m-loader" --emulate "QEL4M v.4005" --screenshot "$work/loader-en.png" \
    2>"$work/loader.err" || fail "qel4m-loader --screenshot failed: $(cat "$work/loader.err")"
grep -q '^Language=English' "$user_config/Settings.ini" 2>/dev/null ||
    fail "qel4m-loader did not find its language file or wrote no $user_config/Settings.ini"

headless "$root/usr/bin/tolkar" --screenshot "$work/tolkar.png" 2>"$work/tolkar.err" ||
    fail "tolkar --screenshot failed: $(cat "$work/tolkar.err")"

for program in qelctl qel4m-loader tolkar qel-emulator; do
    version=$(headless "$root/usr/bin/$program" --version) || fail "$program --version failed"
    [ "$version" = "$program $(dpkg-deb -f "$deb" Version)" ] ||
        fail "$program --version printed \"$version\", the package is $(dpkg-deb -f "$deb" Version)"
done

[ "$(snapshot)" = "$before" ] || {
    diff <(echo "$before") <(snapshot) | head -20
    fail "the programs changed the package root"
}
[ -z "$(ls -A "$cwd")" ] || fail "the programs wrote into the working folder: $(ls -A "$cwd")"

# Tolkar's first start copies the installed language file into the user's folder, for editing.
cmp -s "$user_data/comps.txt" "$root/usr/share/qel4m/comps.txt" ||
    fail "tolkar did not copy comps.txt into $user_data"
echo "written under HOME:"
(cd "$home" && find . -type f ! -path './runtime/*' | LC_ALL=C sort | sed 's/^/  /')

if [ "$failed" -ne 0 ]; then
    echo "package check FAILED" >&2
    exit 1
fi
echo "package check passed"
