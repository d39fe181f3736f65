#!/bin/bash
# Starts the program on a virtual display with the accessibility bus and runs the edit-commands
# walk-through against it. Usage: edit_commands_test.sh KOVALINE PICTURE
set -u
program=$1
picture=$2
here=$(dirname "$0")
for tool in xvfb-run xdotool xclip dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed: the black-box check of the edit commands does not run"
        exit 77
    fi
done
if ! /usr/bin/python3 -c "import gi; gi.require_version('Atspi', '2.0')" 2>/dev/null; then
    echo "SKIP: python3-gi with Atspi (gir1.2-atspi-2.0) is missing: the black-box check does not run"
    exit 77
fi
exec xvfb-run -a -s '-screen 0 1280x1024x24' dbus-run-session -- \
    /usr/bin/python3 "$here/edit_commands.py" "$program" "$picture"
