#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Times reading RTF: kova-convert IN.rtf OUT.txt against LibreOffice's text export of the same
# file, in one hyperfine run, and the peak memory (resident set) of each.
#   bench/platform/rtf_read.sh [build-dir] [before-kova-convert] [RTF...]
# Without RTF files it reads a 2.8 MB document of the editor's kind (rtf_bench_document.py).
# With a second kova-convert (an older build) both are timed in the same run, on that document
# and on the real-world documents that scripts/rtf_word_share.py makes (REAL=0 leaves them out).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
convert=$(realpath "$build/tools/kova-convert/kova-convert")
before=${2:+$(realpath "$2")}
shift $(($# > 2 ? 2 : $#))
runs=${RUNS:-10}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
lo="soffice -env:UserInstallation=file://$work/profile --headless --norestore"

documents=("$@")
if [ ${#documents[@]} -eq 0 ]; then
    python3 bench/platform/rtf_bench_document.py "$work/report.rtf"
    documents=("$work/report.rtf")
    if [ -n "$before" ] && [ "${REAL:-1}" = 1 ]; then
        # The real-world RTF files of the word-share script, made by LibreOffice and pandoc.
        python3 - "$work/real" <<'PY'
import os, sys
sys.path.insert(0, "scripts")
import rtf_word_share
os.makedirs(sys.argv[1])
rtf_word_share.make_rtfs(sys.argv[1], rtf_word_share.DEFAULT_SOURCES)
PY
        documents+=("$work"/real/rtf/*.rtf)
    fi
fi

# Peak resident set in KiB of "$@", the highest of three runs.
peak() {
    local most=0 kib
    for _ in 1 2 3; do
        kib=$(/usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1)
        [ "$kib" -gt "$most" ] && most=$kib
    done
    echo "$most"
}

$lo --convert-to txt --outdir "$work/lo" "${documents[0]}" >/dev/null 2>&1 # the profile's first run
for rtf in "${documents[@]}"; do
    name=$(basename "$rtf")
    echo "== $name ($(stat -c %s "$rtf") bytes)"
    args=(-n after "$convert $rtf $work/after.txt")
    [ -n "$before" ] && args+=(-n before "$before $rtf $work/before.txt")
    # LibreOffice only on the main document: the real-world ones compare old and new builds.
    if [ "$rtf" = "${documents[0]}" ]; then
        args+=(-n libreoffice "$lo --convert-to txt --outdir $work/lo $rtf")
    fi
    hyperfine --warmup 1 --runs "$runs" --style basic --export-json "$work/times.json" \
        "${args[@]}" >"$work/hyperfine.log" 2>&1 || { cat "$work/hyperfine.log"; exit 1; }
    python3 - "$work/times.json" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
after = results["after"]["mean"]
for name, r in results.items():
    print("  %-12s %8.3f s ± %.3f (min %.3f)  %6.1f× of after"
          % (name, r["mean"], r["stddev"], r["min"], r["mean"] / after))
PY
    if [ "$rtf" = "${documents[0]}" ]; then
        kova_kib=$(peak "$convert" "$rtf" "$work/after.txt")
        lo_kib=$(peak $lo --convert-to txt --outdir "$work/lo" "$rtf")
        line="  peak memory: after $((kova_kib / 1024)) MiB"
        if [ -n "$before" ]; then
            line+=", before $(($(peak "$before" "$rtf" "$work/before.txt") / 1024)) MiB"
        fi
        echo "$line, libreoffice $((lo_kib / 1024)) MiB (1/$((lo_kib / kova_kib)))"
    fi
    if [ -n "$before" ] && ! cmp -s "$work/after.txt" "$work/before.txt"; then
        echo "  the two builds wrote different text"
    fi
done
