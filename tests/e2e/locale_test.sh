#!/usr/bin/env bash
# The real program on an Xvfb screen (run under scripts/with-xvfb) in locales
# it cannot use or that write numbers differently: one that is not installed,
# plain ASCII "C", a decimal-comma one, nonsense in LANG, and French, which it
# has no translation for. Each time it must start, compute in the coax dialog
# and show the very same results as in C.UTF-8, pixel for pixel, in English,
# and end normally. In German it must speak German: its windows' titles, the
# File menu's mnemonic, and results shown on Enter; the Coax Sweep window is
# titled in German there and in English in French.
# Usage: locale_test.sh QUIL WINDOW_DIGEST CLOSE_WINDOW
set -u
quil=$1
window_digest=$2
close_window=$3
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/common.sh"

main_title="Untitled - Quil"
coax_title="Calculate Zo, VF and Loss of a Coax"
sweep_title="Coax Sweep - Quil"
file_menu=alt+f

# Runs quil with the environment settings $@ (and no other language setting),
# computes in the coax dialog and prints the digest of its results; fails and
# prints nothing when a step fails. The windows' titles and the File menu's key
# are those of $main_title, $coax_title and $file_menu.
coax_results() {
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@" "$quil" 2>>"$work/stderr" &
    pid=$!
    local main coax empty results
    if ! main=$(wait_window "$main_title"); then
        fail "no main window \"$main_title\" with $*"
        return 1
    fi
    focus "$main"
    xdotool key "$file_menu" Return
    if ! coax=$(wait_window "$coax_title"); then
        fail "File > CoaxZ opened no dialog with $*"
        return 1
    fi
    # The results sit in the lower quarter, away from the cursor in the first field.
    empty=$("$window_digest" "$coax" 75)
    xdotool key Return
    for _ in $(seq 100); do
        results=$("$window_digest" "$coax" 75)
        [ "$results" != "$empty" ] && break
        sleep 0.1
    done
    [ "$results" != "$empty" ] || fail "Enter in the coax dialog showed no results with $*"
    xdotool key Escape
    wait_gone "$coax_title" || fail "Escape did not close the coax dialog with $*"
    "$close_window" "$main" || fail "could not ask the main window to close with $*"
    local status=0
    wait_exit || status=$?
    [ "$status" -eq 0 ] || fail "quil ended with status $status with $*"
    echo "$results"
}

# Runs quil with the environment settings $@, opens File > Coax Sweep..., which
# must be titled $sweep_title, and closes it and the main window again.
sweep_window() {
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@" "$quil" 2>>"$work/stderr" &
    pid=$!
    local main sweep
    if ! main=$(wait_window "$main_title"); then
        fail "no main window \"$main_title\" with $*"
        return 1
    fi
    focus "$main"
    xdotool key "$file_menu" w
    if ! sweep=$(wait_window "$sweep_title"); then
        fail "File > Coax Sweep... opened no window \"$sweep_title\" with $*"
        return 1
    fi
    "$close_window" "$sweep" || fail "could not ask the Coax Sweep window to close with $*"
    wait_gone "$sweep_title" || fail "the Coax Sweep window did not close with $*"
    "$close_window" "$main" || fail "could not ask the main window to close with $*"
    local status=0
    wait_exit || status=$?
    [ "$status" -eq 0 ] || fail "quil ended with status $status after the Coax Sweep window with $*"
}

expected=$(coax_results LC_ALL=C.UTF-8) || give_up "no results to compare with in C.UTF-8"
# Fails when the coax results with the environment settings $@ look different from C.UTF-8's.
same_as_c() {
    local got
    got=$(coax_results "$@") || return
    [ "$got" = "$expected" ] || fail "with $* the coax results look different from C.UTF-8's"
}
for setting in "LC_ALL=xx_XX.UTF-8" "LC_ALL=C" "LANG=no such locale" "LANG=fr_FR.UTF-8"; do
    same_as_c "$setting"
done
sweep_window LANG=fr_FR.UTF-8
# German numbers, English texts.
same_as_c LANGUAGE=en LC_ALL=de_DE.UTF-8

main_title="Unbenannt - Quil"
coax_title="Zo, VF und Dämpfung eines Koaxkabels berechnen"
sweep_title="Koax-Sweep - Quil"
file_menu=alt+d
coax_results LANG=de_DE.UTF-8 >/dev/null
sweep_window LANG=de_DE.UTF-8
grep -qi "sanitizer\|runtime error" "$work/stderr" && fail "a sanitizer report: $(cat "$work/stderr")"

finish locale
