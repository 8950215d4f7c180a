#!/usr/bin/env bash
# The real program on an Xvfb screen (run under scripts/with-xvfb), started
# and closed as a user would: with no argument, with a file, and with a file
# that does not exist. Every wait is bounded, so a program that hangs fails
# the test.
set -u
quil=$1
close_window=$2

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
settings="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Quil.conf"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The id of the visible window of process $1 titled exactly $2, waiting up to 20 s.
wait_window() {
    timeout 20 xdotool search --sync --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null |
        head -n 1
}

# Waits up to 20 s for process $1 to end (then kills it); returns its exit status.
wait_exit() {
    local i
    for i in $(seq 200); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$1" 2>/dev/null && kill -9 "$1"
    wait "$1"
}

# Starts quil with arguments $2..., waits for the window titled $1, closes it
# and expects exit status 0.
open_and_close() {
    local title=$1
    shift
    "$quil" "$@" &
    local pid=$!
    local window
    window=$(wait_window "$pid" "$title")
    if [ -z "$window" ]; then
        fail "no window \"$title\" for: quil $*"
    else
        "$close_window" "$window" || fail "could not ask \"$title\" to close"
    fi
    wait_exit "$pid"
    local status=$?
    [ "$status" -eq 0 ] || fail "quil $* ended with status $status after its window closed"
}

open_and_close "Untitled - Quil"

document=$work/bridge.txt
printf 'notes\n' >"$document"
open_and_close "bridge.txt - Quil" "$document"
[ "$(cat "$document")" = notes ] || fail "opening the file changed it"
grep -qxF "File1=$document" "$settings" 2>/dev/null ||
    fail "the recent-file list was not stored at exit: $(cat "$settings" 2>&1)"

# A file that cannot be opened: the message comes, no main window, status 1.
"$quil" "$work/missing.txt" &
pid=$!
box=$(wait_window "$pid" "Quil")
if [ -z "$box" ]; then
    fail "no message for a missing file"
else
    xdotool search --all --pid "$pid" --name ' - Quil$' >/dev/null 2>&1 &&
        fail "a main window came up for a missing file"
    "$close_window" "$box" || fail "could not close the message"
fi
wait_exit "$pid"
status=$?
[ "$status" -eq 1 ] || fail "quil with a missing file ended with status $status, not 1"

[ "$failures" -eq 0 ] && echo "all end-to-end window checks passed"
[ "$failures" -eq 0 ]
