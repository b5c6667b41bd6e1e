#!/bin/bash
# Checks the Debian package as a user would meet it:
#   package-check.sh salvero2010_VERSION_ARCH.deb    check a built package
#   package-check.sh --lint salvero2010_...deb       the same, after Debian's own checks: lintian (no error
#                                                    or warning), desktop-file-validate, appstreamcli validate
#   package-check.sh --build BUILD_FOLDER            make the package from a build folder first (cpack)
# Lists the package, checks its dependencies and contents, unpacks it into a temporary root (dpkg -x), makes
# the installed application folder read-only and runs the installed salvero-calc and, offscreen, the
# installed program: a first start makes the user's databases in the user's data folder, a second keeps the
# user's changed settings, and the installed folder stays as it was.
set -euo pipefail

fail() { echo "package-check: FAILED: $*" >&2; exit 1; }
step() { echo "== $*"; }

lint=false
if [ "${1:-}" = "--lint" ]; then
    lint=true
    shift
fi
if [ "${1:-}" = "--build" ]; then
    build=$(cd "${2:?usage: package-check.sh --build BUILD_FOLDER}" && pwd)
    out="$build/package-check"
    rm -rf "$out"
    mkdir -p "$out"
    step "Making the package in $out"
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
        { cat "$out/cpack.log"; fail "cpack could not make the package"; }
    deb=$(ls "$out"/salvero2010_*.deb)
else
    deb=${1:?usage: package-check.sh salvero2010_VERSION_ARCH.deb | --build BUILD_FOLDER}
fi
[ -f "$deb" ] || fail "no package $deb"

work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT

if $lint; then
    # The package as Debian's tools judge it. lintian's overrides, if any, ship in the package with the
    # reason beside each.
    step "lintian"
    lintian --fail-on error,warning --display-info "$deb" || fail "lintian found errors or warnings"
    mkdir -p "$work/lint"
    dpkg -x "$deb" "$work/lint"
    step "desktop-file-validate"
    desktop-file-validate "$work/lint/usr/share/applications/salvero2010.desktop" ||
        fail "the desktop entry is not valid"
    step "appstreamcli validate"
    appstreamcli validate --no-net "$work"/lint/usr/share/metainfo/*.metainfo.xml ||
        fail "the AppStream metainfo is not valid"
fi

step "Package $deb"
dpkg-deb --info "$deb"
step "Contents"
dpkg-deb --contents "$deb" | tee "$work/contents"

step "Dependencies"
depends=$(dpkg-deb --field "$deb" Depends)
echo "$depends"
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6sql6 libqt6printsupport6 libqt6sql6-sqlite \
    fonts-dejavu-core libc6; do
    grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends does not name $needed"
done

step "Files"
awk '{print $6}' "$work/contents" >"$work/paths"
app=./usr/lib/salvero2010
share=./usr/share/salvero2010
office=./etc/salvero2010
for file in $app/salvero2010 $app/salvero-calc $office/comphosE.rpt $office/Settings.mdb $share/Salvero2010.hlp \
    $share/Settings.sql $share/Crysprin.sql $share/Crysprin.mdb ./usr/bin/salvero2010 ./usr/bin/salvero-calc \
    ./usr/share/applications/salvero2010.desktop ./usr/share/icons/hicolor/48x48/apps/salvero2010.png \
    ./usr/share/icons/hicolor/256x256/apps/salvero2010.png ./usr/share/icons/hicolor/scalable/apps/salvero2010.svg \
    ./usr/share/metainfo/org.salvero2010.Salvero2010.metainfo.xml ./usr/share/doc/salvero2010/copyright \
    ./usr/share/doc/salvero2010/changelog.Debian.gz ./usr/share/man/man1/salvero-calc.1.gz \
    ./usr/share/man/man1/salvero2010.1.gz; do
    grep -qxF "$file" "$work/paths" || fail "the package lacks $file"
done
outside=$(grep -vE '^\./((usr|etc)/?)?$|^\./etc/salvero2010(/|$)|^\./usr/(bin|lib/salvero2010|share/(salvero2010|applications|icons|man|metainfo|doc|doc/salvero2010|lintian|lintian/overrides))(/|$)' \
    "$work/paths" | grep -vxE '\./usr/(lib|share)/' || true)
[ -z "$outside" ] || fail "the package puts files elsewhere: $outside"
[ -z "$(grep -E '^\./usr/lib/salvero2010/.' "$work/paths" | grep -vE '/salvero(2010|-calc)$' || true)" ] ||
    fail "architecture-independent files in /usr/lib/salvero2010"
grep -q 'salvero2010 -> ../lib/salvero2010/salvero2010' "$work/contents" ||
    fail "/usr/bin/salvero2010 is not a link into /usr/lib/salvero2010"
step "Office defaults are conffiles"
dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles >"$work/conffiles" || fail "the package has no conffiles"
cat "$work/conffiles"
for file in $(grep -E '^\./etc/salvero2010/.' "$work/paths"); do
    grep -qxF "${file#.}" "$work/conffiles" || fail "${file#.} is not a conffile"
done

root="$work/root"
step "Unpacking into $root (dpkg -x), installed folders read-only"
dpkg -x "$deb" "$root"
installed_dirs=("$root/usr/lib/salvero2010" "$root/usr/share/salvero2010" "$root/etc/salvero2010")
chmod -R a-w "${installed_dirs[@]}"
snapshot() { for dir in "${installed_dirs[@]}"; do (cd "$dir" && find . -printf '%p %s %m\n' | sort && md5sum ./*); done; }
installed_before=$(snapshot)
desktop="$root/usr/share/applications/salvero2010.desktop"
grep -qx 'Exec=/usr/bin/salvero2010 %f' "$desktop" || fail "the desktop entry does not start /usr/bin/salvero2010"
grep -qx 'Icon=salvero2010' "$desktop" || fail "the desktop entry names no icon"

step "--version and --help, without a display"
for program in salvero2010 salvero-calc; do
    version=$(env -i PATH=/usr/bin:/bin "$root/usr/bin/$program" --version) || fail "$program --version failed"
    head -1 <<<"$version"
    grep -q "^$program (Salvero 2010) [0-9]" <<<"$version" || fail "$program --version said $version"
done
env -i PATH=/usr/bin:/bin "$root/usr/bin/salvero2010" --help | grep -q '^Usage: salvero2010' ||
    fail "salvero2010 --help"

step "salvero-calc --list"
"$root/usr/bin/salvero-calc" --list >"$work/list"
head -5 "$work/list"
grep -q 'company-house' "$work/list" || fail "salvero-calc --list does not list company-house"
answer=$(echo '{"id": 1, "calculator": "tax-scale", "inputs": {"TaxableIncome": 150000, "Age": 40}}' |
    "$root/usr/bin/salvero-calc")
echo "$answer"
grep -q '"ScaleTax":28260' <<<"$answer" || fail "salvero-calc gave $answer"

home="$work/home"
mkdir -p "$home"
data="$home/.local/share/Salvero 2010"
run_program() { # starts the installed program offscreen; it must still be running after a few seconds
    local rc=0
    env -i PATH=/usr/bin:/bin HOME="$home" QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 \
        timeout 6 "$root/usr/bin/salvero2010" >"$work/run.log" 2>&1 || rc=$?
    cat "$work/run.log"
    [ "$rc" = 124 ] || fail "the installed program ended with status $rc instead of running"
}
sql() { sqlite3 "$1" "$2"; }

step "First start of the installed program"
run_program
for db in Settings.mdb Crysprin.mdb; do
    [ -f "$data/$db" ] || fail "the first start made no $data/$db"
done
[ "$(sql "$data/Settings.mdb" 'SELECT UIFLimit FROM Setup')" = 12478.0 ] || fail "the user's settings are not the installed ones"
[ "$(sql "$data/Crysprin.mdb" 'SELECT count(*) FROM CompHouse')" = 1 ] || fail "the user's staging database lacks its CompHouse record"
ls -l "$data"

step "Second start keeps the user's changed settings"
sql "$data/Settings.mdb" 'UPDATE Setup SET UIFLimit = 14872, SkillLevy = 0.5'
run_program
[ "$(sql "$data/Settings.mdb" 'SELECT UIFLimit || " " || SkillLevy FROM Setup')" = "14872.0 0.5" ] ||
    fail "the second start did not keep the user's settings"

installed_after=$(snapshot)
[ "$installed_before" = "$installed_after" ] || fail "the program changed its installed folders"

step "A new user after the office changed its defaults in /etc/salvero2010"
chmod u+w "$root/etc/salvero2010" "$root/etc/salvero2010/Settings.mdb"
sql "$root/etc/salvero2010/Settings.mdb" 'UPDATE Setup SET UIFLimit = 15000'
home="$work/home2"
mkdir -p "$home"
data="$home/.local/share/Salvero 2010"
run_program
[ "$(sql "$data/Settings.mdb" 'SELECT UIFLimit FROM Setup')" = 15000.0 ] ||
    fail "a new user did not get the office's settings from /etc/salvero2010"

step "package-check: all good"
