#!/bin/bash
# build-debs.sh FOLDER
# Builds the Debian packages as Debian builds them: the tree's files (those git knows of or would add, not the
# build folders) copied to FOLDER/salvero2010-VERSION/, and `dpkg-buildpackage -us -uc -b` run there without
# the tests (DEB_BUILD_OPTIONS=nocheck) and without the network; the .deb files, .buildinfo and .changes land
# in FOLDER. A compiler cache on the machine (ccache) is used when there is one: it changes nothing in what
# is built.
set -euo pipefail

folder=${1:?usage: build-debs.sh FOLDER}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
tree="$folder/salvero2010-${version%-*}"

rm -rf "$folder"
mkdir -p "$tree"
folder=$(cd "$folder" && pwd)
tree="$folder/$(basename "$tree")"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard -- . ':!build' |
    xargs -0 -I{} sh -c '[ -e "{}" ] && printf "%s\0" "{}"' | tar -cf - --null -T -) | tar -xf - -C "$tree"

if command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
fi
echo "dpkg-buildpackage -us -uc -b in $tree (log: $folder/build.log)"
(cd "$tree" && DEB_BUILD_OPTIONS="nocheck parallel=2" dpkg-buildpackage -us -uc -b) >"$folder/build.log" 2>&1 ||
    { tail -50 "$folder/build.log"; echo "build-debs: dpkg-buildpackage failed" >&2; exit 1; }
ls -l "$folder"/*.deb
