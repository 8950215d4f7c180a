#!/usr/bin/env bash
# The real program on an Xvfb screen (run under scripts/with-xvfb) started
# with files that are not plain documents: a named pipe nobody writes into
# opens as an empty file does, without a hang, and Save refuses to replace
# the pipe; an endless device and a folder bring the message and end the
# program with status 1 and no main window; an unknown option and a second
# file are told on standard error, one line each. Every wait is bounded.
set -u
quil=$1
close_window=$2

# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/common.sh"

pipe=$work/pipe
mkfifo "$pipe"
"$quil" "$pipe" &
pid=$!
if main=$(wait_window "pipe - Quil"); then
    focus "$main"
    xdotool key ctrl+s
    if box=$(wait_window "Quil"); then
        focus "$box"
        xdotool key Return
        wait_gone "Quil" || fail "Return did not close the message of Save onto the pipe"
    else
        fail "no message for Save onto the pipe"
    fi
    [ -p "$pipe" ] || fail "Save replaced the pipe"
    "$close_window" "$main" || fail "could not ask \"pipe - Quil\" to close"
else
    fail "no window \"pipe - Quil\" for a pipe nobody writes into"
fi
status=0
wait_exit || status=$?
[ "$status" -eq 0 ] || fail "quil with a pipe ended with status $status"

# An endless device is refused once more than a document holds has come:
# the message, no main window, status 1, and no hang.
"$quil" /dev/zero &
pid=$!
if box=$(wait_window "Quil"); then
    focus "$box"
    xdotool key Return
else
    fail "no message for /dev/zero"
fi
status=0
wait_exit || status=$?
[ "$status" -eq 1 ] || fail "quil with /dev/zero ended with status $status, not 1"

# A folder: the message comes, Return answers it, no main window, status 1.
mkdir "$work/folder"
"$quil" "$work/folder" &
pid=$!
if box=$(wait_window "Quil"); then
    xdotool search --all --pid "$pid" --name ' - Quil$' >/dev/null 2>&1 &&
        fail "a main window came up for a folder"
    focus "$box"
    xdotool key Return
else
    fail "no message for a folder"
fi
status=0
wait_exit || status=$?
[ "$status" -eq 1 ] || fail "quil with a folder ended with status $status, not 1"

printf 'Quil readings 1\n' >"$work/a.txt"
printf 'Quil readings 1\n' >"$work/b.txt"
open_and_close "a.txt - Quil" --frobnicate "$work/a.txt" "$work/b.txt"
grep -qxF "quil: unknown option --frobnicate ignored; see --help" "$work/stderr" ||
    fail "no line for the unknown option"
grep -qxF "quil: only the first file is opened; ignoring $work/b.txt" "$work/stderr" ||
    fail "no line for the second file"
[ "$(grep -c '^quil: ' "$work/stderr")" -eq 2 ] || fail "not two lines of quil's own"

finish "end-to-end file kinds"
