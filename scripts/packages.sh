# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the Debian packages the build and the tests need, once, and only what is missing.
# Sourced by run.sh and test.sh.

KOVA_BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n
    libgtest-dev libbenchmark-dev libgmp-dev libflint-dev libflint-arb-dev libcalcium-dev
    nlohmann-json3-dev
    libemf2svg-dev libwmf-dev
    fonts-dejavu-core fonts-urw-base35 fonts-liberation2 fonts-liberation
)

# Peers the interop tests compare against (the tests skip with a note when they are absent), and
# the checkers of what is installed: desktop entry, document type, the Debian package; and what
# reads the windows as a screen reader does (a session bus, AT-SPI and its Python clients) and
# uses them with real keys and the desktop clipboard.
KOVA_TEST_PACKAGES=(python3 xvfb xauth libreoffice-writer-nogui pandoc poppler-utils
    desktop-file-utils shared-mime-info dpkg-dev file lintian appstream
    dbus dbus-daemon at-spi2-core python3-dbus python3-gi gir1.2-atspi-2.0 xdotool xclip)

kova_missing_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    echo "${missing[@]:-}"
}

kova_ensure_packages() {
    local missing
    missing=$(kova_missing_packages "$@")
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Faltan paquetes de Debian: $missing (ejecute como root para instalarlos)" >&2
        return 1
    fi
    echo "Installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
}
