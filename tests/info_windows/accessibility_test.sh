#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs accessibility_test.py on a virtual display with its own session bus, so a screen
# reader's view of the program is checked from outside. Skips (77) without the tools.
# Usage: accessibility_test.sh KOVALINE
set -u
python=/usr/bin/python3
for tool in xvfb-run xauth dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "sin $tool: se omite"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "sin at-spi2-core: se omite"; exit 77; }
"$python" -c 'import dbus' 2>/dev/null || { echo "sin python3-dbus: se omite"; exit 77; }
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="/tmp/runtime-$(id -u)"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi
unset DISPLAY QT_QPA_PLATFORM
exec dbus-run-session -- xvfb-run -a -s '-screen 0 1280x1024x24' \
    "$python" "$(dirname "$0")/accessibility_test.py" "$1"
