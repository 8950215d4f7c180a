#!/usr/bin/env bash
# No file of the source tree names the host of a package mirror: the tests
# that need one take it from the system's own apt sources, so that a machine
# that reaches the archive only through a mirror of its own runs them too.
# Usage: no_mirror_names_test.sh SOURCE-FOLDER
set -u
hosts='(deb|ftp[.a-z0-9]*|httpredir|security|cdn-fastly)\.debian\.org|(archive|security)\.ubuntu\.com'
found=$(grep -rIlE "$hosts" "$1" --exclude-dir=.git --exclude-dir=build 2>/dev/null)
if [ -n "$found" ]; then
    echo "FAIL: these files name a package mirror:" >&2
    echo "$found" >&2
    exit 1
fi
echo "no file names a package mirror"
