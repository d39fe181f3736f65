#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Times the start of Kovaline from launch to its main window shown on an X display (Xvfb), beside
# a bare Qt window holding one text editor (the floor, BareQtWindow) and a word processor
# (AbiWord, or LibreOffice Writer with a GUI) measured the same way, with hyperfine; prints for
# each the median time and processor time until shown, and each median over the floor's.
#   bench/editor/startup.sh [build-dir [baseline-build-dir]]      (default: build)
# A baseline build (another checkout's) is timed in the same runs as "kovaline (baseline)".
# Each run is until_shown: it starts the program, waits for the X server to map a window with the
# program's title and ends the program. The machine may be busy with other work, so the programs
# take turns: ROUNDS rounds (default 4) of RUNS runs each (default 3); only figures of one
# invocation are compared.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
baseline=${2:-}
kovaline=$(realpath "$build/editor/kovaline")
floor=$(realpath "$build/bench/editor/BareQtWindow")
until_shown=$(realpath "$build/bench/editor/until_shown")
rounds=${ROUNDS:-4}
runs=${RUNS:-3}

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
profile=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$profile"' EXIT
export DISPLAY=$display
sleep 1

names=(kovaline floor)
titles=(KOVA "Bare Qt window")
programs=("$kovaline" "$floor")
if [[ -n $baseline ]]; then
    names+=("kovaline (baseline)")
    titles+=(KOVA)
    programs+=("$(realpath "$baseline/editor/kovaline")")
fi
# Peers, when installed with a GUI: AbiWord, and LibreOffice Writer (the "-nogui" packages
# have no window system plugin, so Writer cannot show a window there).
if command -v abiword >/dev/null; then
    names+=(AbiWord)
    titles+=(Untitled1)
    programs+=("env HOME=$profile abiword")
fi
if command -v soffice >/dev/null && ls /usr/lib/libreoffice/program/libvclplug_* >/dev/null 2>&1; then
    names+=("LibreOffice Writer")
    titles+=("LibreOffice Writer")
    programs+=("soffice --writer --norestore --nologo -env:UserInstallation=file://$profile/lo")
fi

args=()
for i in "${!names[@]}"; do
    log="$profile/cpu$i"
    # The first start of a word processor writes its profile: not timed.
    "$until_shown" "${titles[$i]}" ${programs[$i]} >/dev/null || true
    args+=(-n "${names[$i]}" "$until_shown -o $log '${titles[$i]}' ${programs[$i]}")
done
for round in $(seq "$rounds"); do
    hyperfine --style basic --runs "$runs" --export-json "$profile/round$round.json" \
        "${args[@]}" >/dev/null
done

# Per program, every run of every round: the median time (and the processor time the program
# itself used until shown, which other work on the machine disturbs less), over the floor's.
for i in "${!names[@]}"; do
    jq -Rn --arg name "${names[$i]}" '{name: $name, cpu: [inputs | tonumber]}' "$profile/cpu$i"
done > "$profile/cpu.json"
jq -rn --slurpfile cpu "$profile/cpu.json" '
    def median: sort | if length % 2 == 1 then .[length / 2 | floor]
                       else (.[length / 2 - 1] + .[length / 2]) / 2 end;
    def fixed: . * 100 | round / 100;
    [inputs.results[]] | group_by(.command)
    | map({name: .[0].command, times: (map(.times) | add | map(. * 1000))})
    | map(.name as $n | . + {cpu: ($cpu | map(select(.name == $n))[0].cpu)})
    | (map(select(.name == "floor"))[0]) as $floor
    | ["| program | runs | median (ms) | / floor | processor until shown (ms) | / floor |",
       "|---|---|---|---|---|---|"]
      + map("| \(.name) | \(.times | length) | \(.times | median | round) "
            + "| \(.times | median / ($floor.times | median) | fixed) "
            + "| \(.cpu | median | round) | \(.cpu | median / ($floor.cpu | median) | fixed) |")
    | .[]' "$profile"/round*.json
