#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs a black-box script (Python, over AT-SPI) on a virtual display with a private session bus,
# where the accessibility bus starts on demand; with Debian's own Python, where python3-gi lives.
# Usage: atspi_session.sh SCRIPT ARGS...   Exit 77 (skipped) when a tool is missing.
set -eu
for tool in xvfb-run dbus-run-session xdotool xclip /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool missing"; exit 77; }
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    { echo "SKIP: python3-gi with Atspi missing"; exit 77; }
# The program keeps recovery copies under XDG_STATE_HOME; a script that kills it must not leave
# one for the next run (or the user) to be asked about.
state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT
export XDG_STATE_HOME="$state"
xvfb-run -a -s '-screen 0 1280x1024x24' dbus-run-session -- /usr/bin/python3 "$@"
