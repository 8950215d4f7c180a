# shellcheck shell=bash
# Sourced after tests/e2e/common.sh by the tests of an installed package:
# what its quil-calc and quil print, each run through run_installed PROGRAM
# ARGS..., which the sourcing script defines.

# check_programs README VERSION: quil-calc coax prints the README's worked
# example, and quil --version and quil-calc --version say VERSION.
check_programs() {
    local example out
    example=$(sed -n '/^\$ build\/bin\/quil-calc coax$/,/^```$/p' "$1" | sed '1d;$d')
    [ -n "$example" ] || give_up "$1 shows no worked example of quil-calc coax"
    out=$(run_installed quil-calc coax 2>&1)
    [ "$out" = "$example" ] || fail "quil-calc coax printed \"$out\", not the README's \"$example\""
    out=$(run_installed quil --version 2>&1)
    [ "$out" = "Quil $2" ] || fail "quil --version printed \"$out\", not \"Quil $2\""
    out=$(run_installed quil-calc --version 2>&1)
    [ "$out" = "quil-calc $2" ] || fail "quil-calc --version printed \"$out\", not \"quil-calc $2\""
}
