#!/bin/bash
# Checks the installation as a user meets it:
#   package-check.sh --installed BUILD_FOLDER   `cmake --install` of a build folder into a temporary root
#                                               under /usr (what `make test` runs)
#   package-check.sh --debs FOLDER              the Debian packages dpkg-buildpackage left in FOLDER: each
#                                               package's files and dependencies (salvero-calc without
#                                               Qt), lintian with its pedantic tags, desktop-file-validate,
#                                               appstreamcli validate --pedantic, then the packages
#                                               unpacked into a temporary root (dpkg -x) and run there
# Either way the installed folders are made read-only and the installed salvero-calc and, offscreen, the
# installed program run from the root: a first start makes the user's databases in the user's data folder
# with the office's settings.ini, a second keeps the user's changed settings, the office's changed
# settings.ini reaches a new user, and the installed folders stay as they were.
set -euo pipefail

fail() { echo "package-check: FAILED: $*" >&2; exit 1; }
step() { echo "== $*"; }

app_id=za.co.kestrum.salvero2010
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
root="$work/root"

case "${1:-}" in
--installed)
    build=$(cd "${2:?usage: package-check.sh --installed BUILD_FOLDER}" && pwd)
    step "cmake --install $build into $root (prefix /usr)"
    DESTDIR="$root" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
        { cat "$work/install.log"; fail "cmake --install failed"; }
    ;;
--debs)
    folder=$(cd "${2:?usage: package-check.sh --debs FOLDER}" && pwd)
    version=$(dpkg-parsechangelog -l "$(dirname "$0")/../debian/changelog" -S Version)
    arch=$(dpkg --print-architecture)
    program="$folder/salvero2010_${version}_${arch}.deb"
    calc="$folder/salvero-calc_${version}_${arch}.deb"
    data="$folder/salvero2010-data_${version}_all.deb"
    changes="$folder/salvero2010_${version}_${arch}.changes"
    for deb in "$program" "$calc" "$data" "$changes"; do
        [ -f "$deb" ] || fail "no $deb"
    done

    step "lintian (pedantic included)"
    lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$changes" | tee "$work/lintian" ||
        fail "lintian found something"
    [ ! -s "$work/lintian" ] || fail "lintian is not silent"

    for deb in "$program" "$calc" "$data"; do
        step "Package $(basename "$deb")"
        dpkg-deb --info "$deb"
        dpkg-deb --contents "$deb"
    done

    step "Dependencies"
    depends() { dpkg-deb --field "$1" Depends; }
    for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6sql6 libqt6printsupport6 libqt6sql6-sqlite \
        fonts-dejavu-core libc6 salvero2010-data; do
        grep -qE "(^|, )$needed( |,|$)" <<<"$(depends "$program")" || fail "salvero2010 does not depend on $needed"
    done
    grep -q 'qt6-qpa-plugins' <<<"$(dpkg-deb --field "$program" Depends Recommends Suggests)" &&
        fail "salvero2010 still names qt6-qpa-plugins"
    # A server takes the batch tool alone: nothing of Qt, nothing graphical, not the program's packages.
    calc_depends=$(depends "$calc")
    echo "salvero-calc: $calc_depends"
    grep -qiE 'qt|libx|libgl|fontconfig|salvero2010' <<<"$calc_depends" && fail "salvero-calc depends on $calc_depends"
    grep -qE '(^|, )libsqlite3-0( |,|$)' <<<"$calc_depends" || fail "salvero-calc does not depend on libsqlite3-0"
    echo "salvero2010-data: $(depends "$data")"
    [ "$(dpkg-deb --field "$data" Architecture)" = all ] || fail "salvero2010-data is not Architecture: all"

    step "Files of each package"
    expect() { # deb, then the paths it must hold
        local deb=$1
        shift
        dpkg-deb --contents "$deb" | awk '{print $6}' >"$work/paths"
        for file in "$@"; do
            grep -qxF "$file" "$work/paths" || fail "$(basename "$deb") lacks $file"
        done
    }
    expect "$program" ./usr/bin/salvero2010 ./etc/salvero2010/comphosE.rpt ./etc/salvero2010/settings.ini \
        ./usr/share/applications/$app_id.desktop ./usr/share/metainfo/$app_id.metainfo.xml \
        ./usr/share/icons/hicolor/48x48/apps/salvero2010.png ./usr/share/icons/hicolor/scalable/apps/salvero2010.svg \
        ./usr/share/man/man1/salvero2010.1.gz ./usr/share/doc/salvero2010/copyright
    expect "$calc" ./usr/bin/salvero-calc ./usr/share/man/man1/salvero-calc.1.gz \
        ./usr/share/bash-completion/completions/salvero-calc ./usr/share/doc/salvero-calc/copyright
    expect "$data" ./usr/share/salvero2010/Salvero2010.hlp ./usr/share/salvero2010/Settings.sql \
        ./usr/share/salvero2010/Crysprin.sql ./usr/share/salvero2010/Crysprin.mdb
    dpkg-deb --contents "$calc" | awk '{print $6}' | grep -E '^\./(etc|usr/lib)/.' &&
        fail "salvero-calc holds more than its program, manual and completion"
    dpkg-deb --contents "$data" | awk '{print $6}' | grep -E '^\./usr/(bin|lib)/.' &&
        fail "salvero2010-data holds programs"

    step "The office's defaults are readable text conffiles"
    dpkg-deb --ctrl-tarfile "$program" | tar -xO ./conffiles >"$work/conffiles" || fail "salvero2010 has no conffiles"
    cat "$work/conffiles"
    dpkg-deb --contents "$program" | awk '{print $6}' | grep -E '^\./etc/salvero2010/.' >"$work/etc" || true
    while read -r file; do
        grep -qxF "${file#.}" "$work/conffiles" || fail "${file#.} is not a conffile"
        dpkg-deb --fsys-tarfile "$program" | tar -xO "$file" | grep -qP '[^\x09\x0a\x0d\x20-\x7e\x80-\xff]' &&
            fail "${file#.} is not text"
    done <"$work/etc"
    dpkg-deb --ctrl-tarfile "$program" | tar -xO ./postinst | grep -q 'rm_conffile.*Settings.mdb' ||
        fail "an unchanged /etc/salvero2010/Settings.mdb of the earlier package is not removed"

    mkdir -p "$work/lint"
    dpkg -x "$program" "$work/lint"
    step "desktop-file-validate"
    desktop-file-validate "$work/lint/usr/share/applications/$app_id.desktop" | tee "$work/desktop"
    [ ! -s "$work/desktop" ] || fail "the desktop entry is not valid"
    step "appstreamcli validate --pedantic"
    appstreamcli validate --pedantic --no-net "$work/lint/usr/share/metainfo/$app_id.metainfo.xml" | tee "$work/appstream" ||
        fail "the AppStream metainfo is not valid"
    grep -qE '^[EWI]: ' "$work/appstream" && fail "appstreamcli has something to say"
    grep -qE 'example\.(org|com)|\.invalid' "$work/lint/usr/share/metainfo/$app_id.metainfo.xml" &&
        fail "the metainfo names a placeholder address"

    step "Unpacking the packages into $root (dpkg -x)"
    for deb in "$program" "$calc" "$data"; do
        dpkg -x "$deb" "$root"
    done
    ;;
*)
    echo "usage: package-check.sh --installed BUILD_FOLDER | --debs FOLDER" >&2
    exit 2
    ;;
esac

step "The installed layout"
for file in /usr/bin/salvero2010 /usr/bin/salvero-calc /etc/salvero2010/comphosE.rpt /etc/salvero2010/settings.ini \
    /usr/share/salvero2010/Salvero2010.hlp /usr/share/salvero2010/Settings.sql /usr/share/salvero2010/Crysprin.sql \
    /usr/share/salvero2010/Crysprin.mdb /usr/share/applications/$app_id.desktop \
    /usr/share/metainfo/$app_id.metainfo.xml /usr/share/bash-completion/completions/salvero-calc; do
    [ -e "$root$file" ] || fail "nothing installed as $file"
done
[ ! -e "$root/etc/salvero2010/Settings.mdb" ] || fail "a binary Settings.mdb in /etc/salvero2010"
for program in salvero2010 salvero-calc; do
    [ -f "$root/usr/bin/$program" ] && [ ! -L "$root/usr/bin/$program" ] || fail "/usr/bin/$program is not the program"
done
installed_dirs=("$root/usr/bin" "$root/usr/share/salvero2010" "$root/etc/salvero2010")
chmod -R a-w "${installed_dirs[@]}"
snapshot() { for dir in "${installed_dirs[@]}"; do (cd "$dir" && find . -printf '%p %s %m\n' | sort && md5sum ./*); done; }
installed_before=$(snapshot)
desktop="$root/usr/share/applications/$app_id.desktop"
grep -qx 'Exec=/usr/bin/salvero2010 %f' "$desktop" || fail "the desktop entry does not start /usr/bin/salvero2010"
grep -qx 'Icon=salvero2010' "$desktop" || fail "the desktop entry names no icon"

step "--version, --help and a mistake, without a display"
for program in salvero2010 salvero-calc; do
    version=$(env -i PATH=/usr/bin:/bin "$root/usr/bin/$program" --version) || fail "$program --version failed"
    head -1 <<<"$version"
    grep -q "^$program (Salvero 2010) [0-9]" <<<"$version" || fail "$program --version said $version"
    # Read whole before it is searched: grep -q would close the pipe early, and a program that cannot write
    # its help says so.
    help=$(env -i PATH=/usr/bin:/bin "$root/usr/bin/$program" --help) || fail "$program --help failed"
    grep -q "^Usage: $program" <<<"$help" || fail "$program --help said $help"
    help=$(env -i PATH=/usr/bin:/bin LANG=af_ZA.UTF-8 "$root/usr/bin/$program" --help) || fail "$program --help failed"
    grep -q "^Gebruik: $program" <<<"$help" || fail "$program --help under LANG=af_ZA.UTF-8 is not Afrikaans"
    rc=0
    env -i PATH=/usr/bin:/bin "$root/usr/bin/$program" --bogus >/dev/null 2>"$work/err" || rc=$?
    [ "$rc" = 2 ] && grep -q "^$program: unknown option --bogus" "$work/err" || fail "$program --bogus: $rc $(cat "$work/err")"
done

step "The manual pages say what --help says"
for program in salvero2010 salvero-calc; do
    page="$root/usr/share/man/man1/$program.1"
    [ -f "$page" ] || { [ -f "$page.gz" ] && gunzip -c "$page.gz" >"$work/$program.1" && page="$work/$program.1"; } ||
        fail "no manual page $program(1)"
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES "SEE ALSO"; do
        grep -qx "\.SH \"\?$section\"\?" "$page" || fail "$program(1) has no $section"
    done
    grep -qE '@[A-Z_]+@' "$page" && fail "$program(1) kept a placeholder"
    # Every option line of --help, as the page shows it.
    env -i PATH=/usr/bin:/bin "$root/usr/bin/$program" --help >"$work/help" || fail "$program --help failed"
    sed -n 's/^ \{2,6\}\(-[^ ]*\(, --[^ ]*\)\?\( [A-Z][A-Za-z.]*\)\?\)  .*/\1/p' "$work/help" |
        while read -r option; do
            grep -qxF ".B \"${option//-/\\-}\"" "$page" || fail "$program(1) lacks the option $option of --help"
        done
done

step "salvero-calc --list and a case"
"$root/usr/bin/salvero-calc" --list >"$work/list"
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

step "A new user after the office changed its defaults in /etc/salvero2010/settings.ini"
chmod u+w "$root/etc/salvero2010" "$root/etc/salvero2010/settings.ini"
sed -i 's/^UIFLimit = .*/UIFLimit = 15000/' "$root/etc/salvero2010/settings.ini"
grep -qx 'UIFLimit = 15000' "$root/etc/salvero2010/settings.ini" || fail "settings.ini has no UIFLimit line"
home="$work/home2"
mkdir -p "$home"
data="$home/.local/share/Salvero 2010"
run_program
[ "$(sql "$data/Settings.mdb" 'SELECT UIFLimit FROM Setup')" = 15000.0 ] ||
    fail "a new user did not get the office's settings from /etc/salvero2010/settings.ini"
help=$(HOME="$work/home3" "$root/usr/bin/salvero-calc" --help)
grep -q "from /.*/etc/salvero2010/settings.ini: .*UIFLimit 15000" <<<"$help" ||
    fail "salvero-calc does not take a new user's settings from the office's settings.ini"

step "package-check: all good"
