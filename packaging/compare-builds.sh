#!/bin/bash
# compare-builds.sh FOLDER_A FOLDER_B
# The packages of two builds of the same tree in two folders must be the same, byte for byte: nothing of the
# build's path or clock in them. On a difference, the two packages' listings and control files are compared to
# say where, and diffoscope, where it is installed, tells the rest.
set -euo pipefail

a=$(cd "${1:?usage: compare-builds.sh FOLDER_A FOLDER_B}" && pwd)
b=$(cd "${2:?usage: compare-builds.sh FOLDER_A FOLDER_B}" && pwd)
status=0
count=0
for deb in "$a"/*.deb; do
    name=$(basename "$deb")
    count=$((count + 1))
    if [ ! -f "$b/$name" ]; then
        echo "compare-builds: $name only in $a" >&2
        status=1
    elif cmp -s "$deb" "$b/$name"; then
        echo "same: $name ($(sha256sum <"$deb" | cut -c1-16))"
    else
        echo "compare-builds: $name differs between the two builds" >&2
        diff <(dpkg-deb --contents "$deb") <(dpkg-deb --contents "$b/$name") >&2 || true
        diff <(dpkg-deb --info "$deb") <(dpkg-deb --info "$b/$name") >&2 || true
        if command -v diffoscope >/dev/null; then diffoscope "$deb" "$b/$name" >&2 || true; fi
        status=1
    fi
done
[ "$count" -gt 0 ] || { echo "compare-builds: no packages in $a" >&2; exit 1; }
[ "$(ls "$b"/*.deb | wc -l)" = "$count" ] || { echo "compare-builds: the two builds made different packages" >&2; exit 1; }
exit $status
