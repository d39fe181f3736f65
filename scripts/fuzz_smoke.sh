# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the libFuzzer targets with clang, when it is installed, and runs each one briefly from
# its seeds, so that the targets keep building and the seeds keep passing. Sourced by test.sh.
kova_fuzz_smoke() {
    if ! command -v clang++ >/dev/null 2>&1 ||
        ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, long) { return 0; }' |
        clang++ -fsanitize=fuzzer -x c++ - -o /dev/null 2>/dev/null; then
        echo "Fuzz targets skipped: clang with libFuzzer is not installed (clang libclang-rt-14-dev)."
        return 0
    fi
    if [ ! -f build-fuzz/build.ninja ]; then
        CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DKOVA_FUZZ=ON >/dev/null
    fi
    cmake --build build-fuzz -j "$(nproc)"
    local run pictures binary seeds extra corpus
    # Each run: the picture mode (stub: metafiles go to a stand-in, not the libraries), the
    # target, its seeds and its extra options.
    for run in "real solvers/kova_fuzz_text_to_number fuzz/solvers/seeds/text_to_number" \
        "real solvers/kova_fuzz_grid_reader fuzz/solvers/seeds/grid_reader" \
        "real solvers/kova_fuzz_exact_cell_value fuzz/solvers/seeds/exact_cell_value" \
        "real solvers/kova_fuzz_cell_polynomial fuzz/solvers/seeds/cell_polynomial" \
        "real platform/kova_fuzz_rtf_reader fuzz/platform/seeds -dict=fuzz/platform/rtf_reader.dict" \
        "stub platform/kova_fuzz_rtf_reader fuzz/platform/seeds -dict=fuzz/platform/rtf_reader.dict" \
        "real platform/kova_fuzz_pictures fuzz/platform/picture_seeds"; do
        read -r pictures binary seeds extra <<<"$run"
        # A copy of the seeds, so that what the run adds to its corpus stays out of the repository.
        corpus=$(mktemp -d)
        cp "$seeds"/* "$corpus"/
        echo "Fuzzing ${binary#*/} ($pictures pictures) for 10 s from its seeds"
        # shellcheck disable=SC2086
        if ! KOVA_FUZZ_PICTURES="$pictures" LSAN_OPTIONS="suppressions=$PWD/fuzz/platform/lsan.supp" \
            "build-fuzz/fuzz/$binary" -max_total_time=10 -artifact_prefix="$corpus.crash-" \
            $extra "$corpus" >"$corpus.log" 2>&1; then
            tail -n 40 "$corpus.log"
            ls "$corpus".crash-* 2>/dev/null
            rm -rf "$corpus" "$corpus.log"
            echo "${binary#*/} found a failing input." >&2
            return 1
        fi
        rm -rf "$corpus" "$corpus.log"
    done
}
