#!/usr/bin/env bash
# The Debian package unpacked into a fresh folder (dpkg-deb -x): it holds
# every file `cmake --install` installs, under usr/, and beside them only the
# copyright, the changelog and the lintian overrides; the metainfo launches
# the packed desktop entry; the unpacked quil-calc prints the README's worked
# example, also shown in quil-calc(1), and quil and quil-calc say the
# package's version; quil(1) and the package's description tell of the Coax
# Sweep window; the unpacked quil, asked for help with F1, hands its own help
# file to the desktop's opener (a stand-in first on PATH).
# Usage (run under scripts/with-xvfb): unpacked_test.sh DEB CMAKE BUILD README
set -u
deb=$1
cmake=$2
build=$3
readme=$4

# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/../e2e/common.sh"
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/checks.sh"

root=$work/root
dpkg-deb -x "$deb" "$root" || give_up "dpkg-deb -x $deb failed"
version=$(dpkg-deb -f "$deb" Version) || give_up "$deb has no Version field"
run_installed() {
    "$root/usr/bin/$1" "${@:2}"
}

if ! "$cmake" --install "$build" --prefix "$work/installed/usr" >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    give_up "cmake --install failed"
fi
files() {
    (cd "$1" && find . -type f | sort)
}
{
    files "$work/installed"
    printf '%s\n' ./usr/share/doc/quil/copyright ./usr/share/doc/quil/changelog.gz \
        ./usr/share/lintian/overrides/quil
} | sort >"$work/expected"
files "$root" >"$work/packed"
diff -u "$work/expected" "$work/packed" >&2 ||
    fail "the package does not hold what cmake --install installs and the Debian files (- missing, + extra)"

shopt -s nullglob
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
shopt -u nullglob
if [ ${#metainfo[@]} -ne 1 ]; then
    fail "the package holds ${#metainfo[@]} metainfo files, not one"
else
    launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "${metainfo[0]}")
    [ -f "$root/usr/share/applications/$launchable" ] ||
        fail "the metainfo launches \"$launchable\", which is not in usr/share/applications"
fi

check_programs "$readme" "$version"
page_example=$(zcat "$root/usr/share/man/man1/quil-calc.1.gz" | sed -n '/^\$ quil-calc coax$/,/^\.RE$/p' | sed '1d;$d')
[ "$page_example" = "$(run_installed quil-calc coax 2>&1)" ] ||
    fail "quil-calc(1) shows \"$page_example\" as what quil-calc coax prints"

zcat "$root/usr/share/man/man1/quil.1.gz" | grep -q 'Coax Sweep' ||
    fail "quil(1) does not mention the Coax Sweep window"
dpkg-deb -f "$deb" Description | grep -q 'Coax Sweep' ||
    fail "the package's description does not mention the Coax Sweep window"

make_opener "$work/path" "$work/opened"
check_help "$root/usr/share/quil/help/quil.html" "$work/opened" \
    env PATH="$work/path:$PATH" "$root/usr/bin/quil"

finish package
