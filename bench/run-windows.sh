#!/usr/bin/env bash
# Cross-builds the start-up programs (the editor's window, the window with one
# line of text and the bare one) for Windows into build-windows-bench/, runs
# them alternately under Wine and compares the medians of their CPU time,
# peak memory and wall-clock time, as bench/run.sh does on Linux. They run
# on Qt's Windows platform, as on Windows, drawn by Wine on a virtual X
# display of xvfb-run (1920 x 1080); WINE_PLATFORM=offscreen runs them on
# the offscreen platform instead, with no display, as the earlier figures
# were taken. RUNS_DIR keeps the runs there (lines of measure's output, one
# file per program).
#   bench/run-windows.sh    RUNS=15 by default (at least 11)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
runs=${RUNS:-15}
[ "$runs" -ge 11 ] || { echo "RUNS must be at least 11" >&2; exit 2; }
build="$root/build-windows-bench"
platform=${WINE_PLATFORM:-windows}
case "$platform" in
  windows | offscreen) ;;
  *) echo "run-windows: WINE_PLATFORM is windows or offscreen" >&2; exit 2 ;;
esac

if [ "${1:-}" != --built ]; then
  scripts/install-missing.sh g++ wine wine64 xvfb xauth >&2
  DECKEDIT_WINDOWS_BUILD="$build" scripts/build-windows.sh -DCMAKE_BUILD_TYPE=Release -DDECKEDIT_TESTS=OFF \
    -DDECKEDIT_BENCH=ON
  # The measuring wrapper is a host program: it times the Wine process.
  g++ -O2 -o "$build/measure" bench/measure.cpp
  # The runs on a display of their own, which they get by running this
  # script once more with the build done.
  if [ "$platform" = windows ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$root/bench/run-windows.sh" --built
  fi
fi

. scripts/wine-tools.sh
[ -n "$wine" ] && [ -n "$wineserver" ] || { echo "run-windows: Wine is missing" >&2; exit 1; }

export WINEPREFIX="$build/wineprefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WAYLAND_DISPLAY
[ "$platform" = windows ] || unset DISPLAY
timeout 300 "$wine" wineboot -i </dev/null >/dev/null 2>&1
# One server for all runs, so neither program pays for starting it.
"$wineserver" -k >/dev/null 2>&1 || true
"$wineserver" -w
"$wineserver" -p
work=$(mktemp -d)
trap '"$wineserver" -k >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
cp bench/fixture/names.txt bench/fixture/deck.dat "$work"/
runs_dir=${RUNS_DIR:-$work}
bin="$build/bench"
# Wine keeps QT_ variables from Windows programs, so the platform (offscreen
# with the 1920 x 1080 screen that bench/run.sh uses) is named on the
# command line.
if [ "$platform" = windows ]; then
  platform_options=(-platform windows)
else
  platform_options=(-platform "offscreen:configfile=$root/bench/screen.json")
fi
echo "== machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), $("$wine" --version), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== start-up under Wine, $platform platform: $runs runs each, alternating, after a warm-up"
bench/alternate.sh "$runs" "$runs_dir" "$build/measure" "$wine" "$bin/startup_{}.exe" "$work" "${platform_options[@]}"

echo "== load after the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
bench/compare-startup.sh "$runs_dir/editor.txt" "$runs_dir/text.txt" "$runs_dir/bare.txt"
