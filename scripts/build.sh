# Configures (once) and builds the tree in build/. Sourced by run.sh and test.sh.
kova_build() {
    if [ ! -f build/build.ninja ]; then
        cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    cmake --build build -j "$(nproc)"
}
