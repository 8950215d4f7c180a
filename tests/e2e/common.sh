# shellcheck shell=bash
# Sourced by the end-to-end scripts that run the program on a display, in
# English: a work folder for its settings and runtime files, gone at exit with
# the program ($pid) if it is still running; a count of failures; bounded
# waits on the windows of process $pid, so that a program that hangs fails the
# test; a start of $quil that closes its window again; and F1's handover of
# the help file to a stand-in for the desktop's opener.

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# In English whatever the runner's language; a test of another sets its own.
export LANGUAGE=en
work=$(mktemp -d)
pid=""
cleanup() {
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME=$work/config
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# shellcheck disable=SC2034  # for the scripts that source this file
settings="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Quil.conf"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# For a step the rest of the script cannot do without.
give_up() {
    fail "$*"
    echo "giving up after $failures failure(s)" >&2
    exit 1
}

# Prints the ids of the visible windows of $pid titled exactly $1 and succeeds
# when there is one; returns 2 when the search itself failed, as xdotool does
# when a window goes away while it looks at it. The title is compared as the
# bytes of its UTF-8 (_NET_WM_NAME), as xdotool getwindowname gives them: a
# search by name matches it in the runner's locale, which in the C locale
# cannot spell a title such as "\ufffdt\ufffd.txt - Quil".
windows_titled() {
    local ids id found=
    ids=$(xdotool search --all --onlyvisible --pid "$pid" --name '' 2>"$work/search.err")
    [ -s "$work/search.err" ] && return 2
    for id in $ids; do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && found+="$id"$'\n'
    done
    [ -n "$found" ] && printf '%s' "$found"
}

# Prints the id of the visible window of $pid titled exactly $1, waiting up to 20 s.
wait_window() {
    local found
    for _ in $(seq 200); do
        if found=$(windows_titled "$1"); then
            echo "$found" | head -n 1
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Waits up to 20 s for $pid to have no visible window titled exactly $1.
wait_gone() {
    local status
    for _ in $(seq 200); do
        status=0
        windows_titled "$1" >/dev/null || status=$?
        [ "$status" -eq 1 ] && return 0
        sleep 0.1
    done
    return 1
}

# Waits up to 20 s for $pid to end (then kills it); returns its exit status.
wait_exit() {
    for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        fail "the program did not end within 20 s"
        kill -9 "$pid"
    fi
    local status=0
    wait "$pid" || status=$?
    pid=""
    return "$status"
}

# With no window manager nobody gives a window the keyboard: the test does,
# as the user's click on the window would.
focus() {
    xdotool windowfocus --sync "$1"
}

# Starts $quil with arguments $2..., waits for its window titled $1, closes it
# with $close_window and expects exit status 0. What the program wrote on
# standard error is left in $work/stderr, and passed on.
# shellcheck disable=SC2154  # $quil and $close_window come from the sourcing script
open_and_close() {
    local title=$1
    shift
    "$quil" "$@" 2>"$work/stderr" &
    pid=$!
    local window
    if window=$(wait_window "$title"); then
        "$close_window" "$window" || fail "could not ask \"$title\" to close"
    else
        fail "no window \"$title\" for: quil $*"
    fi
    local status=0
    wait_exit || status=$?
    [ "$status" -eq 0 ] || fail "quil $* ended with status $status after its window closed"
    cat "$work/stderr" >&2
}

# make_opener DIR RECORD: writes DIR/xdg-open, a stand-in for the desktop's
# opener that appends what it is given to the file RECORD.
make_opener() {
    mkdir -p "$1"
    printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\n' "$2" >"$1/xdg-open"
    chmod +x "$1/xdg-open"
}

# check_help HELP RECORD COMMAND...: starts COMMAND, a quil whose opener is a
# stand-in writing to RECORD, presses F1 in its main window and expects the
# opener to be handed file://HELP (at an anchor or not); then File > Exit.
check_help() {
    local help=$1 record=$2
    shift 2
    local program=${!#}
    rm -f "$record"
    "$@" &
    pid=$!
    local main
    main=$(wait_window "Untitled - Quil") || give_up "$program showed no main window"
    focus "$main"
    xdotool key F1
    for _ in $(seq 200); do
        [ -s "$record" ] && break
        sleep 0.1
    done
    local opened
    opened=$(head -n 1 "$record" 2>/dev/null)
    case "$opened" in
        "file://$help" | "file://$help#"*) ;;
        *) fail "F1 handed over \"$opened\", not file://$help" ;;
    esac
    xdotool key alt+f x
    wait_exit || fail "$program did not end cleanly on File > Exit"
}

# The last line: whether every check of script $1 passed, and its status.
finish() {
    [ "$failures" -eq 0 ] && echo "all $1 checks passed"
    [ "$failures" -eq 0 ]
}
