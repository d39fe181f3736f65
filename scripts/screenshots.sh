#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Takes a picture of every window of the program on a virtual display, at normal and at double
# scaling and on a dark desktop scheme, into build/screenshots/, build/screenshots/2x/ and
# build/screenshots/oscuro/. Needs xvfb and xauth (installed
# when run as root). Usage: scripts/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/packages.sh
source scripts/packages.sh
# shellcheck source=scripts/build.sh
source scripts/build.sh
kova_ensure_packages "${KOVA_BUILD_PACKAGES[@]}" xvfb xauth
kova_runtime_dir

if [ ! -f build/build.ninja ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build --target kova-screenshots

driver=build/tools/kova-screenshots/kova-screenshots
out=build/screenshots
rm -rf "$out"
unset QT_QPA_PLATFORM
xvfb-run -a -s '-screen 0 1280x1024x24' "$driver" "$out"
QT_SCALE_FACTOR=2 xvfb-run -a -s '-screen 0 2560x2048x24' "$driver" "$out/2x"
# As a dark desktop scheme draws them: every text and picture must still read.
xvfb-run -a -s '-screen 0 1280x1024x24' "$driver" "$out/oscuro" oscuro
echo "Capturas en $out/, $out/2x/ y $out/oscuro/"
