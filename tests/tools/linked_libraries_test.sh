#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The command-line tools run where no desktop is installed: kova-convert loads Qt Gui but neither
# Qt Widgets nor Qt PrintSupport, kova-solve no Qt at all. ldd follows the libraries they load in
# turn, so a library that brings Widgets along counts too.
set -euo pipefail
convert=$1
solve=$2
status=0
refuse() { # program, the libraries it must not load
    local loaded
    loaded=$(ldd "$1" | grep -Eo "$2" | sort -u | tr '\n' ' ' || true)
    [ -z "$loaded" ] || { echo "$(basename "$1") loads $loaded"; status=1; }
}
refuse "$convert" 'libQt6(Widgets|PrintSupport)\.so[.0-9]*'
refuse "$solve" 'libQt6[A-Za-z]*\.so[.0-9]*'
[ "$status" = 0 ] && echo "kova-convert loads no Qt Widgets, kova-solve no Qt"
exit "$status"
