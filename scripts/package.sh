#!/usr/bin/env bash
# Builds the Debian package in one command: installs what is missing, builds (build/), runs cpack and prints
# the package's path as its last line. With --install it then installs the package with apt (as root, or
# with sudo), so that building and installing is one command.
set -euo pipefail
cd "$(dirname "$0")/.."
install=0
case "${1:-}" in
    "") ;;
    --install) install=1 ;;
    *) echo "usage: package.sh [--install]" >&2; exit 1 ;;
esac
bash scripts/build.sh >&2
rm -f build/package/*.deb
(cd build && cpack -G DEB >&2)
debs=(build/package/*.deb)
[ -f "${debs[0]}" ] || { echo "package.sh: cpack made no package" >&2; exit 1; }
deb="$(realpath "${debs[0]}")"
if [ "$install" -eq 1 ]; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >&2
fi
echo "$deb"
