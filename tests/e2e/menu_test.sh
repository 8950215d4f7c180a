#!/usr/bin/env bash
# The real program driven through its menus and keys on an Xvfb screen (run
# under scripts/with-xvfb), as a user would: File > CoaxZ opens the coax
# dialog, Enter computes in it and Escape closes it; Help > About opens the
# About box and Escape or Enter closes it; Ctrl+S saves the new document's
# readings under a typed name, which the title then shows; File > Exit ends
# the program and leaves the saved file first in the recent-file list of the
# settings.
# Usage: menu_test.sh QUIL WINDOW_DIGEST
set -u
quil=$1
window_digest=$2
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/common.sh"

# Waits up to 10 s for the digest of the lower part ($2 %) of window $1 to differ from $3.
wait_digest_change() {
    for _ in $(seq 100); do
        [ "$("$window_digest" "$1" "$2")" != "$3" ] && return 0
        sleep 0.1
    done
    return 1
}

"$quil" &
pid=$!
main=$(wait_window "Untitled - Quil") || give_up "no main window \"Untitled - Quil\""

# File > CoaxZ, the first item of the File menu.
focus "$main"
xdotool key alt+f Return
coax_title="Calculate Zo, VF and Loss of a Coax"
coax=$(wait_window "$coax_title") || give_up "File > CoaxZ opened no window \"$coax_title\""
# The results sit in the lower quarter, away from the cursor in the first field.
empty=$("$window_digest" "$coax" 75)
xdotool key Return
wait_digest_change "$coax" 75 "$empty" || fail "Enter in the coax dialog showed no results"
windows_titled "$coax_title" >/dev/null || fail "Enter closed the coax dialog"
xdotool key Escape
wait_gone "$coax_title" || give_up "Escape did not close the coax dialog"

# Help > About Quil..., twice, closed by each of its two keys.
for key in Escape Return; do
    focus "$main"
    xdotool key alt+h a
    wait_window "About Quil" >/dev/null || give_up "Help > About Quil... opened no \"About Quil\""
    xdotool key "$key"
    wait_gone "About Quil" || give_up "$key did not close the About box"
done

# Ctrl+S on the untitled document asks for a name; the typed path replaces the proposed one.
document=$work/bridge.quil
focus "$main"
xdotool key ctrl+s
wait_window "Save As" >/dev/null || give_up "Ctrl+S brought no \"Save As\" dialog"
xdotool key ctrl+a
xdotool type --delay 20 "$document"
xdotool key Return
wait_gone "Save As" || give_up "Enter did not accept the name in the Save As dialog"
wait_window "bridge.quil - Quil" >/dev/null ||
    fail "the title did not become \"bridge.quil - Quil\": $(xdotool getwindowname "$main")"
# The form's start-up readings, as the readings file holds them.
expected="Quil readings 1
resistance1 = 300
dialReactance1 = 400
resistance2 = 300
dialReactance2 = 400
resistance3 = 30
dialReactance3 = 40
dialOffset1 = 0
dialOffset2 = 0
dialOffset3 = 0
frequencyMhz = 1"
if [ ! -f "$document" ]; then
    fail "Save wrote no file at $document"
elif [ "$(cat "$document")" != "$expected" ]; then
    fail "the saved document holds other than the start-up readings: $(cat "$document")"
fi

# File > Exit: the program ends with status 0 and stores its recent-file list.
focus "$main"
xdotool key alt+f x
status=0
wait_exit || status=$?
[ "$status" -eq 0 ] || fail "File > Exit ended the program with status $status"
recent=$(awk '/^\[/ { group = $0; next }
              group == "[Recent%20File%20List]" && sub(/^File1=/, "") { print }' "$settings" 2>/dev/null)
[ "$recent" = "$document" ] ||
    fail "File1 of the recent-file list is \"$recent\", not $document: $(cat "$settings" 2>&1)"

finish menu
