#!/usr/bin/env bash
# The real program on an Xvfb screen (run under scripts/with-xvfb) as its
# desktop session ends: the recent-file list is in the settings once the
# session manager has asked the program to save itself for the log-out,
# before it tells the program to die (which a session that ends with its X
# server may never get to); and once SIGTERM or SIGHUP has ended it, by that
# signal, also with a dialog open. Every wait is bounded.
# Usage: session_end_test.sh QUIL SESSION_MANAGER
set -u
quil=$1
session_manager=$2

# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/common.sh"

# The folder as the system names it, links resolved.
real=$(cd "$work" && pwd -P)

# stored FILE: the settings hold FILE first in the recent-file list.
stored() {
    grep -qxF "File1=$real/$1" "$settings" 2>/dev/null
}

: >"$work/session.txt"  # a document of no readings
mkfifo "$work/manager-in"
"$session_manager" "$quil" "$work/session.txt" <"$work/manager-in" >"$work/manager-out" &
manager=$!
exec 3>"$work/manager-in"
for _ in $(seq 300); do
    grep -qx saved "$work/manager-out" && break
    kill -0 "$manager" 2>/dev/null || break
    sleep 0.1
done
if grep -qx saved "$work/manager-out"; then
    stored session.txt ||
        fail "the recent-file list was not stored when the session asked: $(cat "$settings" 2>&1)"
else
    fail "the program did not save itself for the session's end"
fi
echo die >&3
exec 3>&-
wait "$manager" || fail "the session manager failed"
grep -qx "exit 0" "$work/manager-out" ||
    fail "told to die, the program ended with: $(tail -n 1 "$work/manager-out")"

# signal_ends SIGNAL STATUS [KEYS]: started with a file (and KEYS typed into
# its window), the program ends by SIGNAL with STATUS, the file stored.
signal_ends() {
    local signal=$1 want=$2 keys=${3:-}
    : >"$work/$signal.txt"
    "$quil" "$work/$signal.txt" &
    pid=$!
    local main
    main=$(wait_window "$signal.txt - Quil") || {
        fail "no window \"$signal.txt - Quil\""
        return
    }
    if [ -n "$keys" ]; then
        focus "$main"
        # shellcheck disable=SC2086  # one key chord per word
        xdotool key $keys
        wait_window "About Quil" >/dev/null || fail "$keys opened no \"About Quil\""
    fi
    kill "-$signal" "$pid"
    local status=0
    wait_exit || status=$?
    [ "$status" -eq "$want" ] || fail "SIG$signal ended the program with status $status, not $want"
    stored "$signal.txt" ||
        fail "the recent-file list was not stored on SIG$signal: $(cat "$settings" 2>&1)"
}

signal_ends TERM 143
signal_ends HUP 129
signal_ends TERM 143 "alt+h a"

finish "end-to-end session end"
