#!/usr/bin/env bash
# The program's command line with no window system it can start: --help and
# --version answer all the same; a start ends with status 1 rather than Qt's
# abort, nothing on standard output, and on standard error Qt's own
# explanation (which plugins there are, which display it could not reach),
# then a line of ours where it adds something: that no display is set, or
# which setting named the platform Qt could not start. An answer to a full
# or closed standard output ends with status 2 and the reason.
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

# check STATUS STDOUT-LINES ENV-AND-COMMAND...: runs the command with no
# display and no platform set, standard output and error in $work/out and
# $work/err.
check() {
    local want_status=$1 want_out=$2
    shift 2
    timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" \
        >"$work/out" 2>"$work/err"
    local status=$?
    local out
    out=$(wc -l <"$work/out")
    if [ "$status" -ne "$want_status" ] || [ "$out" -ne "$want_out" ]; then
        fail "$*: status $status, $out lines out (wanted $want_status, $want_out)"
        sed 's/^/  err: /' "$work/err" >&2
    fi
}

# said TEXT: the last command wrote the line TEXT on standard error.
said() {
    grep -qxF "$1" "$work/err" || fail "no line \"$1\" in: $(cat "$work/err")"
}

# Qt's own words, from its platform plugin loader, as of Qt 6.
qt_explained() {
    grep -q '^Available platform plugins are: .*xcb' "$work/err" ||
        fail "Qt's explanation was held back: $(cat "$work/err")"
}

no_display="quil: no display to show the window on (DISPLAY is not set)"
for command in "$quil" "$quil $work/some-file.txt" "QT_QPA_PLATFORM=xcb $quil"; do
    # shellcheck disable=SC2086  # the words of $command are the command's
    check 1 0 $command
    qt_explained
    said "qt.qpa.xcb: could not connect to display "
    said "$no_display"
done

# A display that names no server: Qt names it, and there is nothing to add.
check 1 0 DISPLAY=:65000 "$quil"
qt_explained
said "qt.qpa.xcb: could not connect to display :65000"
grep -q '^quil: ' "$work/err" && fail "a line of ours that says nothing new: $(cat "$work/err")"

check 1 0 QT_QPA_PLATFORM=bogus "$quil"
qt_explained
said "qt.qpa.plugin: Could not find the Qt platform plugin \"bogus\" in \"\""
said "quil: cannot show the window on platform \"bogus\", which QT_QPA_PLATFORM names"

check 1 0 "$quil" -platform bogus
qt_explained
said "quil: cannot show the window on platform \"bogus\", which -platform names"

check 0 1 "$quil" --version
[ "$(cat "$work/out")" = "Quil 1.0.0.1" ] || fail "--version printed: $(cat "$work/out")"
[ -s "$work/err" ] && fail "--version said: $(cat "$work/err")"
check 0 8 "$quil" --help
head -n 1 "$work/out" | grep -q '^Usage: quil \[FILE\]$' || fail "--help printed: $(cat "$work/out")"
grep -q -- '-platform NAME, -display DISPLAY' "$work/out" || fail "--help names no option of Qt's"

# An answer that cannot be written is not reported as given.
for option in --help --version; do
    for sink in full closed; do
        if [ "$sink" = full ]; then
            timeout 30 "$quil" "$option" >/dev/full 2>"$work/err"
        else
            timeout 30 "$quil" "$option" >&- 2>"$work/err"
        fi
        status=$?
        [ "$status" -eq 2 ] || fail "$option to a $sink output: status $status"
        grep -qE '^quil: cannot write to standard output: (No space left on device|Bad file descriptor)$' \
            "$work/err" || fail "$option to a $sink output said: $(cat "$work/err")"
    done
done

[ "$failures" -eq 0 ] && echo "all no-display checks passed"
[ "$failures" -eq 0 ]
