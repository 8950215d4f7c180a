#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: the two programs in bin/, the
# Coax Sweep and Load Sweep windows' modules in lib/quil/modules/, the desktop entry, the icons at 16
# and 32 pixels, the help file, the German translation, and the MIME type of the readings files with
# its icon in share/; once the desktop's databases are brought up to date
# there (as a package's installation does), a readings file is of that type
# and opens with Quil by default; the installed quil-calc runs, and the
# installed quil, asked for help with F1, hands the installed help file to
# the desktop, opens its Coax Sweep window and speaks German in German, also
# once the whole prefix has moved elsewhere. The desktop's opener here is a stand-in first on PATH that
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
for module in coax-sweep load-sweep; do
    compgen -G "$prefix/lib*/quil/modules/$module.so" >/dev/null ||
        fail "lib/quil/modules/$module.so is not installed"
done
help=$prefix/share/quil/help/quil.html
desktop=$prefix/share/applications/quil.desktop
for file in "$help" "$desktop" "$prefix/share/quil/translations/quil_de.qm"; do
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

# The readings files' type: known by the first line, with icon 129 at each
# size, and named in the desktop entry.
package=$prefix/share/mime/packages/quil.xml
[ -s "$package" ] || fail "share/mime/packages/quil.xml is not installed"
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$package" 2>/dev/null)
mime_icon=$(sed -n 's/.*<icon name="\([^"]*\)".*/\1/p' "$package" 2>/dev/null)
[ -n "$type" ] && [ -n "$mime_icon" ] || fail "no MIME type with an icon in quil.xml"
for size in 16 32; do
    png=$prefix/share/icons/hicolor/${size}x${size}/mimetypes/$mime_icon.png
    cmp -s "$png" "$(dirname "$0")/../../res/images/doc$size.png" ||
        fail "the readings files' icon ${png#"$prefix"/} is not document icon 129 at $size pixels"
done
grep -qx "MimeType=$type;" "$desktop" || fail "the desktop entry does not name $type"
update-mime-database "$prefix/share/mime" 2>"$work/mime.err" ||
    fail "update-mime-database refused quil.xml: $(cat "$work/mime.err")"
update-desktop-database "$prefix/share/applications" 2>&1 ||
    fail "update-desktop-database refused the desktop entry"
printf 'Quil readings 1\nresistance1 = 250\n' >"$work/readings"
printf 'notes\n' >"$work/notes"
desktop_sees() {
    PATH=$prefix/bin:$PATH XDG_DATA_HOME=$work/nowhere XDG_DATA_DIRS=$prefix/share:/usr/share "$@"
}
content_type() {
    desktop_sees gio info -a standard::content-type "$1" 2>&1 | sed -n 's/^ *standard::content-type: //p'
}
[ "$(content_type "$work/readings")" = "$type" ] ||
    fail "a readings file is of type \"$(content_type "$work/readings")\", not $type"
[ "$(content_type "$work/notes")" != "$type" ] || fail "a file of notes is of type $type"
# The first line names the default application, in words of the locale's.
default=$(desktop_sees gio mime "$type" 2>&1 | head -n 1)
case "$default" in
    *": quil.desktop") ;;
    *) fail "readings files do not open with Quil: $default" ;;
esac

"$prefix/bin/quil-calc" coax >"$work/calc.out" 2>&1 ||
    fail "the installed quil-calc coax failed: $(cat "$work/calc.out")"

make_opener "$work/path" "$work/opened"

# File > Coax Sweep... in the quil installed under prefix $1 finds that
# prefix's module.
check_sweep_window() {
    "$1/bin/quil" &
    pid=$!
    main=$(wait_window "Untitled - Quil") || give_up "quil in $1 showed no main window"
    focus "$main"
    xdotool key alt+f w
    wait_window "Coax Sweep - Quil" >/dev/null || fail "quil in $1 opened no Coax Sweep window"
    focus "$main"
    xdotool key alt+f x
    wait_exit || fail "quil in $1 did not end cleanly on File > Exit"
}

# The quil installed under prefix $1, in German, finds that prefix's translation.
check_german() {
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 "$1/bin/quil" &
    pid=$!
    main=$(wait_window "Unbenannt - Quil") || give_up "quil in $1 showed no German main window"
    focus "$main"
    xdotool key alt+d b
    wait_exit || fail "quil in $1 did not end cleanly on Datei > Beenden"
}

check_help "$prefix/share/quil/help/quil.html" "$work/opened" \
    env PATH="$work/path:$PATH" "$prefix/bin/quil"
check_sweep_window "$prefix"
check_german "$prefix"
mv "$prefix" "$work/moved"
check_help "$work/moved/share/quil/help/quil.html" "$work/opened" \
    env PATH="$work/path:$PATH" "$work/moved/bin/quil"
check_sweep_window "$work/moved"
check_german "$work/moved"

finish install
