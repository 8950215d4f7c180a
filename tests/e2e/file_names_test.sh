#!/usr/bin/env bash
# The real program on an Xvfb screen (run under scripts/with-xvfb) with file
# names as the file system has them: a name that is not UTF-8 opens from the
# command line and, in a later run, from its entry in the File menu; a path
# through a symbolic link and ".." opens the file the system reaches there,
# and Save writes that file and no other. Every wait is bounded.
set -u
quil=$1
close_window=$2

# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/common.sh"

# The folder as the system names it, links resolved.
real=$(cd "$work" && pwd -P)

# "été.txt" in Latin-1; the title shows each byte that is not UTF-8 as U+FFFD.
name=$'\xe9t\xe9.txt'
shown=$(printf '\xef\xbf\xbdt\xef\xbf\xbd.txt')
: >"$work/$name"  # a document of no readings
open_and_close "$shown - Quil" "$work/$name"
grep -qxF 'File1=@ByteArray('"$real"'/\xe9t\xe9.txt)' "$settings" ||
    fail "the recent-file list does not hold the name's bytes: $(cat "$settings" 2>&1)"

"$quil" 2>"$work/stderr" &
pid=$!
main=$(wait_window "Untitled - Quil") || give_up "no main window \"Untitled - Quil\""
focus "$main"
xdotool key alt+f 1
if wait_window "$shown - Quil" >/dev/null; then
    "$close_window" "$main" || fail "could not ask \"$shown - Quil\" to close"
else
    fail "the recent entry did not open the file: $(xdotool getwindowname "$main")"
    "$close_window" "$main"
fi
status=0
wait_exit || status=$?
[ "$status" -eq 0 ] || fail "quil ended with status $status after its recent entry"
grep -q '^quil: ' "$work/stderr" && fail "quil said: $(cat "$work/stderr")"
[ -s "$work/$name" ] && fail "the file changed"

# link/../name is target/name, where the system resolves the link first.
mkdir -p "$work/target/inner"
printf 'beside the link\n' >"$work/name"
: >"$work/target/name"
ln -s target/inner "$work/link"
"$quil" "$work/link/../name" &
pid=$!
if main=$(wait_window "name - Quil"); then
    focus "$main"
    xdotool key ctrl+s
    for _ in $(seq 100); do
        [ "$(head -n 1 "$work/target/name")" = "Quil readings 1" ] && break
        sleep 0.1
    done
    [ "$(head -n 1 "$work/target/name")" = "Quil readings 1" ] ||
        fail "Save did not write the file that was opened"
    "$close_window" "$main" || fail "could not ask \"name - Quil\" to close"
else
    fail "no window \"name - Quil\" for link/../name"
fi
status=0
wait_exit || status=$?
[ "$status" -eq 0 ] || fail "quil with link/../name ended with status $status"
[ "$(cat "$work/name")" = "beside the link" ] || fail "Save wrote the file beside the link"
grep -qxF "File1=$real/target/name" "$settings" ||
    fail "the recent-file list does not hold the file that was opened: $(cat "$settings")"

finish "end-to-end file names"
