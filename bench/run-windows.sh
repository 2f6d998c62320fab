#!/usr/bin/env bash
# Cross-builds the start-up programs (the editor's window, the window with one
# line of text and the bare one) for Windows into build-windows-bench/, runs
# them alternately under Wine on the offscreen platform and compares the
# medians of their CPU time and peak memory, as bench/run.sh does on Linux.
#   bench/run-windows.sh    RUNS=15 by default (at least 11)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
runs=${RUNS:-15}
[ "$runs" -ge 11 ] || { echo "RUNS must be at least 11" >&2; exit 2; }
build="$root/build-windows-bench"

scripts/install-missing.sh g++ wine wine64 >&2
DECKEDIT_WINDOWS_BUILD="$build" scripts/build-windows.sh -DCMAKE_BUILD_TYPE=Release -DDECKEDIT_TESTS=OFF -DDECKEDIT_BENCH=ON
# The measuring wrapper is a host program: it times the Wine process.
g++ -O2 -o "$build/measure" bench/measure.cpp

. scripts/wine-tools.sh
[ -n "$wine" ] && [ -n "$wineserver" ] || { echo "run-windows: Wine is missing" >&2; exit 1; }

export WINEPREFIX="$build/wineprefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
timeout 300 "$wine" wineboot -i </dev/null >/dev/null 2>&1
# One server for all runs, so neither program pays for starting it.
"$wineserver" -k >/dev/null 2>&1 || true
"$wineserver" -w
"$wineserver" -p
work=$(mktemp -d)
trap '"$wineserver" -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
cp bench/fixture/names.txt bench/fixture/deck.dat "$work"/
bin="$build/bench"
# Wine keeps QT_ variables from Windows programs, so the platform, with the
# 1920 x 1080 screen that bench/run.sh uses, is named on the command line.
platform=(-platform "offscreen:configfile=$root/bench/screen.json")
echo "== machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), $("$wine" --version), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== start-up under Wine: $runs runs each, alternating, after a warm-up"
programs=(editor text bare)
for program in "${programs[@]}"; do
  "$wine" "$bin/startup_$program.exe" "$work" "${platform[@]}" >/dev/null
done
for ((i = 0; i < runs; i++)); do
  for program in "${programs[@]}"; do
    "$build/measure" "$wine" "$bin/startup_$program.exe" "$work" "${platform[@]}" >>"$work/$program.txt"
  done
done

echo "== load after the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
bench/compare-startup.sh "$work/editor.txt" "$work/text.txt" "$work/bare.txt"
