#!/usr/bin/env bash
# The main window on a small screen at scale 2 (run under scripts/with-xvfb
# with XVFB_SCREEN=1280x800x24): the form fits the screen there, so the
# window opens at the form's size, twice its size at scale 1, with no scroll
# bar hiding a row. Every wait is bounded.
set -u
quil=$1
close_window=$2

# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/common.sh"

# The main window's size at Qt's scale $1, into $width and $height (pixels).
size_at_scale() {
    QT_SCALE_FACTOR=$1 "$quil" 2>"$work/stderr" &
    pid=$!
    local main WIDTH='' HEIGHT=''
    main=$(wait_window "Untitled - Quil") || give_up "no main window at scale $1"
    eval "$(xdotool getwindowgeometry --shell "$main" | grep -E '^(WIDTH|HEIGHT)=[0-9]+$')"
    [ -n "$HEIGHT" ] || give_up "no size of the main window at scale $1"
    width=$WIDTH
    height=$HEIGHT
    "$close_window" "$main" || fail "could not ask the window at scale $1 to close"
    wait_exit || fail "quil at scale $1 did not end cleanly"
}

size_at_scale 1
width1=$width height1=$height
size_at_scale 2
# A pixel or two either way for the rounding of the scaled dialog units.
for pair in "$width1 $width" "$height1 $height"; do
    read -r one two <<<"$pair"
    difference=$((two - 2 * one))
    [ "${difference#-}" -le 2 ] ||
        fail "at scale 2 the window is ${width}x${height}, not twice ${width1}x${height1}"
done

finish "scale"
