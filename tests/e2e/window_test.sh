#!/usr/bin/env bash
# The real program on an Xvfb screen (run under scripts/with-xvfb), started
# and closed as a user would: with no argument, with a readings file, with a
# file that does not exist, with one of another format and with Qt's own
# options. Every wait is bounded, so a program that hangs fails the test.
set -u
quil=$1
close_window=$2

# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/common.sh"

open_and_close "Untitled - Quil"

document=$work/bridge.txt
printf 'Quil readings 1\nresistance1 = 250\n' >"$document"
open_and_close "bridge.txt - Quil" "$document"
[ "$(cat "$document")" = "$(printf 'Quil readings 1\nresistance1 = 250')" ] ||
    fail "opening the file changed it"
grep -qxF "File1=$document" "$settings" 2>/dev/null ||
    fail "the recent-file list was not stored at exit: $(cat "$settings" 2>&1)"

# A file that cannot be opened: the message comes, no main window, status 1.
"$quil" "$work/missing.txt" &
pid=$!
if box=$(wait_window "Quil"); then
    xdotool search --all --pid "$pid" --name ' - Quil$' >/dev/null 2>&1 &&
        fail "a main window came up for a missing file"
    "$close_window" "$box" || fail "could not close the message"
else
    fail "no message for a missing file"
fi
status=0
wait_exit || status=$?
[ "$status" -eq 1 ] || fail "quil with a missing file ended with status $status, not 1"

# A file of another format: the message names its first line, no main window, status 1.
printf 'notes\n' >"$work/notes.txt"
"$quil" "$work/notes.txt" &
pid=$!
if box=$(wait_window "Quil"); then
    xdotool search --all --pid "$pid" --name ' - Quil$' >/dev/null 2>&1 &&
        fail "a main window came up for a file of another format"
    "$close_window" "$box" || fail "could not close the message"
else
    fail "no message for a file of another format"
fi
status=0
wait_exit || status=$?
[ "$status" -eq 1 ] || fail "quil with a file of another format ended with status $status, not 1"
[ "$(cat "$work/notes.txt")" = notes ] || fail "refusing the file changed it"

# Qt's own options as any Qt program takes them: -display in place of
# DISPLAY, -geometry for the first window, -reverse; none of them is a file
# name or an option of ours.
env -u DISPLAY "$quil" -display "$DISPLAY" -geometry 500x400+30+40 -reverse "$document" \
    2>"$work/stderr" &
pid=$!
if main=$(wait_window "bridge.txt - Quil"); then
    geometry=$(xdotool getwindowgeometry "$main")
    if ! grep -q "Position: 30,40 " <<<"$geometry" || ! grep -q "Geometry: 500x400$" <<<"$geometry"
    then
        fail "-geometry 500x400+30+40 gave $geometry"
    fi
    "$close_window" "$main" || fail "could not ask \"bridge.txt - Quil\" to close"
else
    fail "no window \"bridge.txt - Quil\" with -display and DISPLAY unset: $(cat "$work/stderr")"
fi
status=0
wait_exit || status=$?
[ "$status" -eq 0 ] || fail "quil with Qt's options ended with status $status"
grep -q '^quil: ' "$work/stderr" && fail "quil with Qt's options said: $(cat "$work/stderr")"

finish "end-to-end window"
