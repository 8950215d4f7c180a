#!/usr/bin/env bash
# The program's command line with no display to show windows on: --help and
# --version answer all the same; a start says so in one line on standard
# error and ends with status 1, rather than Qt's abort.
set -u
quil=$1

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

# check STATUS STDOUT-LINES STDERR-LINES ENV-AND-COMMAND...
check() {
    local want_status=$1 want_out=$2 want_err=$3
    shift 3
    timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" \
        >"$work/out" 2>"$work/err"
    local status=$?
    local out err
    out=$(wc -l <"$work/out")
    err=$(wc -l <"$work/err")
    if [ "$status" -ne "$want_status" ] || [ "$out" -ne "$want_out" ] || [ "$err" -ne "$want_err" ]; then
        fail "$*: status $status, $out lines out, $err lines err (wanted $want_status, $want_out, $want_err)"
        sed 's/^/  err: /' "$work/err" >&2
    fi
}

check 1 0 1 "$quil"
check 1 0 1 "$quil" "$work/some file.txt"
check 1 0 1 QT_QPA_PLATFORM=xcb "$quil"
# A display that names no server: Qt's platform plugin fails while starting.
check 1 0 1 DISPLAY=:65000 "$quil"
grep -q "display" "$work/err" || fail "the no-display line does not say so: $(cat "$work/err")"

check 0 1 0 "$quil" --version
[ "$(cat "$work/out")" = "Quil 1.0.0.1" ] || fail "--version printed: $(cat "$work/out")"
check 0 5 0 "$quil" --help
head -n 1 "$work/out" | grep -q '^Usage: quil \[FILE\]$' || fail "--help printed: $(cat "$work/out")"

[ "$failures" -eq 0 ] && echo "all no-display checks passed"
[ "$failures" -eq 0 ]
