#!/usr/bin/env bash
# A translation is current with the sources and complete: lupdate, run over
# the translated sources into a scratch copy of TS with the build's options,
# must leave the copy as it is (no text added, none gone), and TS must give
# every text a translation.
# Usage: check_current.sh LUPDATE SOURCE_LIST TS LUPDATE_OPTION...
set -u
lupdate=$1
sources=$2
ts=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

copy=$work/$(basename "$ts")
cp "$ts" "$copy"
if ! "$lupdate" "$@" "@$sources" -ts "$copy" >"$work/lupdate.log" 2>&1; then
    cat "$work/lupdate.log" >&2
    echo "FAIL: lupdate could not read the sources into a copy of $ts" >&2
    exit 1
fi
if ! cmp -s "$ts" "$copy"; then
    echo "FAIL: $ts is not current with the sources; build the target update_translations" \
        "and translate what it adds. What lupdate changes:" >&2
    diff -u "$ts" "$copy" >&2
    status=1
fi
# Unfinished, vanished or obsolete entries, and empty translations.
if grep -n -B2 'type="\(unfinished\|vanished\|obsolete\)"\|<translation></translation>\|<translation/>' \
    "$ts" >&2; then
    echo "FAIL: $ts leaves the texts above without a translation" >&2
    status=1
fi
[ "$status" -eq 0 ] && echo "$ts is current and complete"
exit "$status"
