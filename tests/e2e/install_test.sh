#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: the two programs in bin/, the
# Coax Sweep window's module in lib/quil/, the desktop entry, the icons at 16
# and 32 pixels and the help file in share/; the installed quil-calc runs, and
# the installed quil, asked for help with F1, hands the installed help file to
# the desktop and opens its Coax Sweep window, also once the whole prefix has
# moved elsewhere. The desktop's opener here is a stand-in first on PATH that
# writes down what it was given.
# Usage (run under scripts/with-xvfb): install_test.sh CMAKE BUILD
set -u
cmake=$1
build=$2

# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/common.sh"

prefix=$work/prefix
if ! "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    give_up "cmake --install failed"
fi

for program in quil quil-calc; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed"
done
compgen -G "$prefix/lib*/quil/coax-sweep.so" >/dev/null || fail "lib/quil/coax-sweep.so is not installed"
help=$prefix/share/quil/help/quil.html
desktop=$prefix/share/applications/quil.desktop
for file in "$help" "$desktop"; do
    [ -s "$file" ] || fail "${file#"$prefix"/} is not installed"
done

# The icon the desktop entry names, at each size, as a PNG of that size.
icon=$(sed -n 's/^Icon=//p' "$desktop" 2>/dev/null)
exec_line=$(sed -n 's/^Exec=//p' "$desktop" 2>/dev/null)
[ "${exec_line%% *}" = quil ] || fail "the desktop entry runs \"$exec_line\", not quil"
for size in 16 32; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    dimensions=$(od -An -tu1 -j16 -N8 "$png" 2>/dev/null |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 "x" $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
    [ "$dimensions" = "${size}x${size}" ] ||
        fail "icon ${png#"$prefix"/} is \"$dimensions\", not ${size}x${size}"
done

"$prefix/bin/quil-calc" coax >"$work/calc.out" 2>&1 ||
    fail "the installed quil-calc coax failed: $(cat "$work/calc.out")"

# The stand-in for the desktop's opener.
mkdir "$work/path"
cat >"$work/path/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened"
EOF
chmod +x "$work/path/xdg-open"

# F1 in the quil installed under prefix $1 hands over that prefix's help file,
# and File > Coax Sweep... finds that prefix's module.
check_installed() {
    local help=$1/share/quil/help/quil.html
    rm -f "$work/opened"
    PATH=$work/path:$PATH "$1/bin/quil" &
    pid=$!
    main=$(wait_window "Untitled - Quil") || give_up "quil in $1 showed no main window"
    focus "$main"
    xdotool key F1
    for _ in $(seq 200); do
        [ -s "$work/opened" ] && break
        sleep 0.1
    done
    opened=$(head -n 1 "$work/opened" 2>/dev/null)
    case "$opened" in
        "file://$help" | "file://$help#"*) ;;
        *) fail "F1 handed over \"$opened\", not file://$help" ;;
    esac
    focus "$main"
    xdotool key alt+f w
    wait_window "Coax Sweep - Quil" >/dev/null || fail "quil in $1 opened no Coax Sweep window"
    focus "$main"
    xdotool key alt+f x
    wait_exit || fail "quil in $1 did not end cleanly on File > Exit"
}

check_installed "$prefix"
mv "$prefix" "$work/moved"
check_installed "$work/moved"

finish install
