#!/usr/bin/env python3
"""test_timeouts.py CTEST LIMIT: fails, naming them, when any test of the
build tree in the working folder has no TIMEOUT of its own or one above LIMIT
seconds; a test without one would wait for CTest's default of 25 minutes."""

import json
import subprocess
import sys


def main() -> int:
    ctest, limit = sys.argv[1], float(sys.argv[2])
    listing = subprocess.run([ctest, "--show-only=json-v1"], check=True,
                             capture_output=True, text=True).stdout
    tests = json.loads(listing)["tests"]
    if not tests:
        print("test_timeouts: ctest lists no tests", file=sys.stderr)
        return 1
    faults = []
    for test in tests:
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        timeout = properties.get("TIMEOUT")
        if timeout is None:
            faults.append(f"{test['name']}: no TIMEOUT")
        elif float(timeout) > limit:
            faults.append(f"{test['name']}: TIMEOUT {timeout} is above {limit:g}")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
