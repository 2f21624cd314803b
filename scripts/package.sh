#!/usr/bin/env bash
# Builds the Debian package in one command: installs what is missing, builds (build/), runs cpack and prints
# the package's path as its last line. Install it with
#   sudo apt install ./build/package/qel4m_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >&2
rm -f build/package/*.deb
(cd build && cpack -G DEB >&2)
debs=(build/package/*.deb)
[ -f "${debs[0]}" ] || { echo "package.sh: cpack made no package" >&2; exit 1; }
realpath "${debs[0]}"
