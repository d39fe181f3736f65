#!/usr/bin/env bash
# Times the start of Kovaline from launch to its main window shown on an X display (Xvfb), and
# the start of a word processor (AbiWord, or LibreOffice Writer with a GUI) measured the same
# way, with hyperfine.
#   bench/editor/startup.sh [build-dir]      (default: build)
# Each run starts the program, waits until a visible window with the program's title exists
# (polled every 10 ms with xdotool) and ends the program.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
kovaline=$(realpath "$build/editor/kovaline")
runs=${RUNS:-10}

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
profile=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$profile"' EXIT
export DISPLAY=$display
sleep 1

# Starts "$@", waits for a visible window whose name matches $pattern, then ends the program.
cat > "$profile/until_shown.sh" <<'INNER'
#!/usr/bin/env bash
pattern=$1; shift
"$@" >/dev/null 2>&1 &
pid=$!
# xdotool's own --sync polls only twice a second; poll every 10 ms for a finer figure.
for _ in $(seq 6000); do
    xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 && break
    sleep 0.01
done
pkill -P "$pid" 2>/dev/null || true
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null || true
INNER
chmod +x "$profile/until_shown.sh"

commands=("$profile/until_shown.sh '^KOVA\$' $kovaline")
names=(kovaline)
# Peers, when installed with a GUI: AbiWord, and LibreOffice Writer (the "-nogui" packages
# have no window system plugin, so Writer cannot show a window there).
if command -v abiword >/dev/null; then
    abiword_cmd="env HOME=$profile abiword"
    "$profile/until_shown.sh" '^Untitled1' $abiword_cmd || true # first run writes its profile
    commands+=("$profile/until_shown.sh '^Untitled1' $abiword_cmd")
    names+=(AbiWord)
fi
if command -v soffice >/dev/null && ls /usr/lib/libreoffice/program/libvclplug_* >/dev/null 2>&1; then
    # A profile of its own, made once before timing so that the first-run setup is not timed.
    writer="soffice --writer --norestore --nologo -env:UserInstallation=file://$profile/lo"
    "$profile/until_shown.sh" 'LibreOffice Writer' $writer || true
    commands+=("$profile/until_shown.sh 'LibreOffice Writer' $writer")
    names+=("LibreOffice Writer")
fi

args=()
for i in "${!commands[@]}"; do
    args+=(-n "${names[$i]}" "${commands[$i]}")
done
hyperfine --warmup 2 --runs "$runs" --export-markdown "$profile/startup.md" "${args[@]}"
cat "$profile/startup.md"
