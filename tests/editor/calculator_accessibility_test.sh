#!/bin/bash
# Runs calculator_accessibility_test.py on a virtual display with a private session bus, where the
# accessibility bus starts on demand; with Debian's own Python, where python3-gi lives.
# Usage: calculator_accessibility_test.sh PROGRAM
set -eu
here=$(dirname "$0")
for tool in xvfb-run dbus-run-session /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    { echo "SKIP: python3-gi with Atspi missing"; exit 77; }
exec xvfb-run -a -s '-screen 0 1280x1024x24' \
    dbus-run-session -- /usr/bin/python3 "$here/calculator_accessibility_test.py" "$1"
