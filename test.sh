#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
source scripts/build.sh
source scripts/fuzz_smoke.sh
kova_ensure_packages "${KOVA_BUILD_PACKAGES[@]}" "${KOVA_TEST_PACKAGES[@]}"
kova_runtime_dir
# The folders use only what the README's layout table allows them.
python3 scripts/check_layout.py
kova_build
kova_fuzz_smoke
export QT_QPA_PLATFORM=offscreen
cd build && ctest --output-on-failure -j "$(nproc)"
