#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs what is missing, builds, and starts Kovaline.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
source scripts/build.sh
kova_ensure_packages "${KOVA_BUILD_PACKAGES[@]}"
kova_runtime_dir
kova_build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Kovaline necesita un escritorio gráfico: no hay DISPLAY ni WAYLAND_DISPLAY." >&2
    echo "Sin escritorio puede usar, por ejemplo: xvfb-run ./run.sh" >&2
    exit 1
fi
exec build/editor/kovaline
