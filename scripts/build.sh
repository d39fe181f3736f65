# SPDX-License-Identifier: GPL-2.0-or-later
# Configures (once) and builds the tree in build/. Sourced by run.sh and test.sh.
# KOVA_CMAKE_ARGS adds configuration options (CI sets -DKOVA_WERROR=ON).
kova_build() {
    if [ ! -f build/build.ninja ] || [ -n "${KOVA_CMAKE_ARGS:-}" ]; then
        # shellcheck disable=SC2086
        cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${KOVA_CMAKE_ARGS:-}
    fi
    cmake --build build -j "$(nproc)"
}

# Qt warns on every start when the session has no runtime directory (root, Xvfb, CI).
kova_runtime_dir() {
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        export XDG_RUNTIME_DIR="/tmp/runtime-$(id -u)"
        mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    fi
}
