#!/usr/bin/env bash
# The readings kept in a file, end to end on an Xvfb screen (run under
# scripts/with-xvfb): readings typed into the form and computed, saved under
# a typed name with Ctrl+S, File > Exit; the file holds them; `quil FILE`
# then shows the very same form, readings and results, pixel for pixel, as
# the first run did after Compute. A change typed then is asked about on
# closing: Escape keeps the window, No ends the program and the file stays.
# Usage: document_test.sh QUIL WINDOW_DIGEST CLOSE_WINDOW
set -u
quil=$1
window_digest=$2
close_window=$3
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/common.sh"

document=$work/bridge.quil

# Moves the focus to the Compute button, the ninth stop of the tab order
# (a window starts with none), where no text cursor blinks.
focus_compute() {
    xdotool key --delay 20 Tab Tab Tab Tab Tab Tab Tab Tab Tab
}

# Types $1 over the text of the focused edit.
enter() {
    xdotool key ctrl+a
    xdotool type --delay 20 -- "$1"
}

# The first run: the start-up form, then the readings typed and computed.
"$quil" 2>"$work/stderr" &
pid=$!
main=$(wait_window "Untitled - Quil") || give_up "no main window \"Untitled - Quil\""
focus "$main"
focus_compute
sleep 0.5
start_up=$("$window_digest" "$main")
# Back to the first offset, then in the tab order: Z1, Z2 and Z3 (resistance,
# dial), the frequency, Compute, the second and third offsets.
xdotool key --delay 20 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
for reading in 2.5 47.5 410 0.1 120 33 1e-300 14.2; do
    enter "$reading"
    xdotool key Tab
done
xdotool key Tab
enter -0
xdotool key Tab
enter 12
xdotool key --delay 20 shift+Tab shift+Tab space
xdotool key ctrl+s
wait_window "Save As" >/dev/null || give_up "Ctrl+S brought no \"Save As\" dialog"
xdotool key ctrl+a
xdotool type --delay 20 "$document"
xdotool key Return
wait_gone "Save As" || give_up "Enter did not accept the name in the Save As dialog"
wait_window "bridge.quil - Quil" >/dev/null || fail "the title did not become \"bridge.quil - Quil\""
# Active again, as a click on the window makes it, with the focus where it was.
focus "$main"
sleep 0.5
computed=$("$window_digest" "$main")
[ "$computed" != "$start_up" ] || fail "the typed readings and their results changed nothing shown"
focus "$main"
xdotool key alt+f x
status=0
wait_exit || status=$?
[ "$status" -eq 0 ] || fail "File > Exit after saving ended with status $status"

expected="Quil readings 1
resistance1 = 47.5
dialReactance1 = 410
resistance2 = 0.1
dialReactance2 = 120
resistance3 = 33
dialReactance3 = 1e-300
dialOffset1 = 2.5
dialOffset2 = -0
dialOffset3 = 12
frequencyMhz = 14.2"
[ "$(cat "$document" 2>&1)" = "$expected" ] ||
    fail "the saved file holds other than the typed readings: $(cat "$document" 2>&1)"

# The second run, on the file.
"$quil" "$document" 2>>"$work/stderr" &
pid=$!
main=$(wait_window "bridge.quil - Quil") || give_up "no main window \"bridge.quil - Quil\""
focus "$main"
focus_compute
sleep 0.5
[ "$("$window_digest" "$main")" = "$computed" ] ||
    fail "quil FILE does not show the saved readings with their results as the first run did"

# A change, then the close box: the question; Escape cancels it, No closes.
xdotool key shift+Tab
enter 15
"$close_window" "$main" || fail "could not ask \"bridge.quil - Quil\" to close"
if box=$(wait_window "Quil"); then
    focus "$box"
    xdotool key Escape
    wait_gone "Quil" || fail "Escape did not answer the question"
    windows_titled "bridge.quil - Quil" >/dev/null || fail "Cancel did not keep the window"
    "$close_window" "$main" || fail "could not ask \"bridge.quil - Quil\" to close again"
    box=$(wait_window "Quil") && focus "$box" && xdotool key n
else
    fail "closing with a change asked nothing"
fi
status=0
wait_exit || status=$?
[ "$status" -eq 0 ] || fail "No to the question ended the program with status $status"
[ "$(cat "$document" 2>&1)" = "$expected" ] || fail "No changed the file: $(cat "$document" 2>&1)"
grep -qi "sanitizer\|runtime error" "$work/stderr" && fail "a sanitizer report: $(cat "$work/stderr")"

finish document
