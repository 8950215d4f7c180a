#!/usr/bin/env bash
# The real program's Coax Sweep window on an Xvfb screen (run under
# scripts/with-xvfb), driven with keys as a user would, in a decimal-comma
# locale: File > Coax Sweep... opens "Coax Sweep - Quil"; the two paths and the
# length typed, Enter computes and the table fills; Export CSV... writes the
# very bytes of quil-calc coax-sweep --csv; choosing the command again brings
# no second window; closing the window leaves the program running, and
# closing the main window while it is open ends the program with status 0.
# Usage: sweep_test.sh QUIL QUIL_CALC WINDOW_DIGEST CLOSE_WINDOW EXAMPLES
set -u
quil=$1
quil_calc=$2
window_digest=$3
close_window=$4
examples=$5
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/common.sh"

short=$examples/coax-100ft-short.s1p
open=$examples/coax-100ft-open.s1p
title="Coax Sweep - Quil"

# Waits up to 20 s for the digest of the lower part ($2 %) of window $1 to differ from $3.
wait_digest_change() {
    for _ in $(seq 200); do
        [ "$("$window_digest" "$1" "$2")" != "$3" ] && return 0
        sleep 0.1
    done
    return 1
}

# How many visible windows titled $1 the program has.
count_windows() {
    local found
    found=$(windows_titled "$1") || true
    [ -n "$found" ] && echo "$found" | wc -l || echo 0
}

# German numbers, English texts.
env LANGUAGE=en LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 "$quil" 2>"$work/stderr" &
pid=$!
main=$(wait_window "Untitled - Quil") || give_up "no main window \"Untitled - Quil\""

focus "$main"
xdotool key alt+f w
sweep=$(wait_window "$title") || give_up "File > Coax Sweep... opened no window \"$title\""

# The focus starts in the short-circuit field; each field is two Tabs on, past its Browse...,
# and the length four past the open-circuit field, past the load file's field and its Browse....
focus "$sweep"
sleep 0.5
# The table fills the lower third.
empty=$("$window_digest" "$sweep" 70)
xdotool type --delay 10 "$short"
xdotool key Tab Tab
xdotool type --delay 10 "$open"
xdotool key Tab Tab Tab Tab
xdotool type --delay 10 "100"
xdotool key Return
wait_digest_change "$sweep" 70 "$empty" || fail "Enter in the Coax Sweep window filled no table"

# Export CSV... (Alt+E): the file dialog starts on coax-sweep.csv; the typed path replaces it.
exported=$work/exported.csv
xdotool key alt+e
wait_window "Export CSV" >/dev/null || give_up "Export CSV... opened no \"Export CSV\" dialog"
xdotool key ctrl+a
xdotool type --delay 10 "$exported"
xdotool key Return
wait_gone "Export CSV" || give_up "Enter did not accept the name in the Export CSV dialog"
# The file is written once the dialog has closed, which the screen may show first.
for _ in $(seq 100); do
    [ -f "$exported" ] && break
    sleep 0.1
done
"$quil_calc" coax-sweep --short "$short" --open "$open" --lengthFeet 100 --csv >"$work/calc.csv" ||
    fail "quil-calc coax-sweep failed"
# The file is written once the dialog's loop has ended, after the window has
# painted what the dialog uncovered: wait for it as for a window.
for _ in $(seq 200); do
    [ -f "$exported" ] && break
    sleep 0.1
done
if [ ! -f "$exported" ]; then
    fail "Export CSV... wrote no file at $exported"
elif ! cmp -s "$exported" "$work/calc.csv"; then
    fail "the exported CSV differs from quil-calc's: $(diff "$exported" "$work/calc.csv" | head -5)"
fi

# Chosen again from the main window: the same window, no second one.
focus "$main"
xdotool key alt+f w
sleep 0.5
[ "$(count_windows "$title")" -eq 1 ] || fail "File > Coax Sweep... again made a second window"

# Closed, the window goes and the program stays; the command brings it back.
"$close_window" "$sweep" || fail "could not ask \"$title\" to close"
wait_gone "$title" || fail "the Coax Sweep window did not close"
kill -0 "$pid" 2>/dev/null || give_up "closing the Coax Sweep window ended the program"
windows_titled "Untitled - Quil" >/dev/null || fail "the main window went with the Coax Sweep window"
focus "$main"
xdotool key alt+f w
sweep=$(wait_window "$title") || fail "File > Coax Sweep... did not bring the window back"

# Closing the main window ends the program, the Coax Sweep window with it.
"$close_window" "$main" || fail "could not ask the main window to close"
status=0
wait_exit || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status after its main window closed"
cat "$work/stderr" >&2

finish sweep
