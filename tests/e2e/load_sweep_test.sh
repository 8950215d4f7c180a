#!/usr/bin/env bash
# The real program's Load Sweep window on an Xvfb screen (run under
# scripts/with-xvfb), driven with keys as a user would, in a decimal-comma
# locale: File > Load Sweep... opens "Load Sweep - Quil"; the three paths
# typed, Enter computes and the table fills; Export CSV... writes the very
# bytes of quil-calc load-sweep --csv; choosing the command again brings no
# second window; closing the main window ends the program with status 0.
# Usage: load_sweep_test.sh QUIL QUIL_CALC WINDOW_DIGEST CLOSE_WINDOW EXAMPLES
set -u
quil=$1
quil_calc=$2
window_digest=$3
close_window=$4
examples=$5
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/common.sh"

z1=$examples/load-z1.s1p
z2=$examples/load-z2.s1p
z3=$examples/load-z3.s1p
title="Load Sweep - Quil"

# Waits up to 20 s for the digest of the lower part ($2 %) of window $1 to differ from $3.
wait_digest_change() {
    for _ in $(seq 200); do
        [ "$("$window_digest" "$1" "$2")" != "$3" ] && return 0
        sleep 0.1
    done
    return 1
}

env LANGUAGE=en LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 "$quil" 2>"$work/stderr" &
pid=$!
main=$(wait_window "Untitled - Quil") || give_up "no main window \"Untitled - Quil\""

focus "$main"
xdotool key alt+f e
sweep=$(wait_window "$title") || give_up "File > Load Sweep... opened no window \"$title\""

# The focus starts in the Z1 field; each field is two Tabs on, past its Browse....
focus "$sweep"
sleep 0.5
empty=$("$window_digest" "$sweep" 40)
xdotool type --delay 10 "$z1"
xdotool key Tab Tab
xdotool type --delay 10 "$z2"
xdotool key Tab Tab
xdotool type --delay 10 "$z3"
xdotool key Return
wait_digest_change "$sweep" 40 "$empty" || fail "Enter in the Load Sweep window showed no results"

exported=$work/exported.csv
xdotool key alt+e
wait_window "Export CSV" >/dev/null || give_up "Export CSV... opened no \"Export CSV\" dialog"
xdotool key ctrl+a
xdotool type --delay 10 "$exported"
xdotool key Return
wait_gone "Export CSV" || give_up "Enter did not accept the name in the Export CSV dialog"
"$quil_calc" load-sweep --z1 "$z1" --z2 "$z2" --z3 "$z3" --csv >"$work/calc.csv" ||
    fail "quil-calc load-sweep failed"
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
xdotool key alt+f e
sleep 0.5
found=$(windows_titled "$title") || true
[ "$(echo "$found" | grep -c .)" -eq 1 ] || fail "File > Load Sweep... again made a second window"

"$close_window" "$main" || fail "could not ask the main window to close"
status=0
wait_exit || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status after its main window closed"
cat "$work/stderr" >&2

finish load_sweep
