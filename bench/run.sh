#!/usr/bin/env bash
# Builds in Release (build-bench/), runs the core benchmarks and checks them
# against their targets, then runs the start-up of the editor, of the window
# with one line of text and of the bare window alternately and compares their
# medians on each platform: offscreen, X11 (a virtual display of xvfb-run)
# and Windows under Wine (bench/run-windows.sh, on JOBS=2 compile jobs,
# where the static Qt for Windows is built; it is not built here), and ends
# with one summary of the three. The runs are kept in
# build-bench/startup/PLATFORM/. With --instructions it then counts their
# instructions with callgrind, offscreen and on X11
# (bench/count-instructions.sh).
#   bench/run.sh [--instructions]    RUNS=15 by default (at least 11)
set -euo pipefail
cd "$(dirname "$0")/.."
instructions=no
case "${1:-}" in
  --instructions) instructions=yes ;;
  "") ;;
  *) echo "usage: bench/run.sh [--instructions]" >&2; exit 2 ;;
esac
runs=${RUNS:-15}
[ "$runs" -ge 11 ] || { echo "RUNS must be at least 11" >&2; exit 2; }

scripts/install-missing.sh cmake make g++ pkg-config libbenchmark-dev libuchardet-dev qt6-base-dev libgl-dev fonts-wine \
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n xvfb xauth
[ "$instructions" = yes ] && scripts/install-missing.sh valgrind
editor=OFF
[ -f editor/CMakeLists.txt ] && editor=ON
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DDECKEDIT_EDITOR=$editor -DDECKEDIT_TESTS=OFF \
  -DDECKEDIT_BENCH=ON >/dev/null
cmake --build build-bench -j2
bin=build-bench/bench

echo "== machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== core benchmarks"
"$bin/core_bench" | tee build-bench/core_bench.txt
status=0
# Targets on CPU time: Save's core work under 100 us, Add and Remove under 1 us,
# Undo and Redo of an "Empty" under 50 us; a paste of the whole grid, a fill of
# Default across the palettes, and an Undo and Redo of each under 5 ms.
awk '
  function ns(value, unit) { return value * (unit == "ms" ? 1e6 : unit == "us" ? 1e3 : 1) }
  $1 == "SaveCoreWork" { check($1, ns($4, $5), 100000) }
  $1 == "AddCopy" || $1 == "RemoveCopy" { check($1, ns($4, $5), 1000) }
  $1 == "UndoEmpty" || $1 == "RedoEmpty" { check($1, ns($4, $5), 50000) }
  $1 ~ /^(PasteWholeGrid|FillDefaultRight|UndoRedoPaste|UndoRedoFill)$/ { check($1, ns($4, $5), 5000000) }
  function check(name, cpu, limit) {
    printf "target %-13s %10.1f ns CPU, limit %7d ns: %s\n", name, cpu, limit, cpu < limit ? "met" : "MISSED"
    if (cpu >= limit) missed = 1
  }
  END { exit missed }' build-bench/core_bench.txt || status=1

if [ -x "$bin/history_memory" ]; then
  echo "== history: what 10,000 steps hold"
  # Target: 10,000 steps of any one kind add at most 5 MiB.
  "$bin/history_memory" | tee build-bench/history_memory.txt
  awk '{ ok = $5 <= 5.0; printf "target %-13s %10.2f MiB, limit 5 MiB: %s\n", "history " $2, $5, ok ? "met" : "MISSED"; if (!ok) missed = 1 }
       END { exit missed }' build-bench/history_memory.txt || status=1
fi

if [ ! -x "$bin/startup_editor" ]; then
  echo "== start-up: not built (no window in this build)"
  exit $status
fi

# A 1920 x 1080 screen on every platform, so that neither window is cut to
# the offscreen platform's small default one.
offscreen=offscreen:configfile=$PWD/bench/screen.json
x11=(xvfb-run -a -s "-screen 0 1920x1080x24")
fixture=$PWD/bench/fixture
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The editor is run on a copy: it could write the folder on Save.
cp "$fixture"/names.txt "$fixture"/deck.dat "$work"/
results=$PWD/build-bench/startup
rm -rf "$results"
measured=()

echo "== start-up offscreen: $runs runs each, alternating, after a warm-up"
QT_QPA_PLATFORM=$offscreen bench/alternate.sh "$runs" "$results/offscreen" "$bin/measure" "$bin/startup_{}" "$work"
echo "== load after the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
bench/compare-startup.sh "$results"/offscreen/{editor,text,bare}.txt || status=1
measured+=(offscreen)

echo "== start-up on X11 (Xvfb): $runs runs each, alternating, after a warm-up"
QT_QPA_PLATFORM=xcb "${x11[@]}" bench/alternate.sh "$runs" "$results/x11" "$bin/measure" "$bin/startup_{}" "$work"
echo "== load after the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
bench/compare-startup.sh "$results"/x11/{editor,text,bare}.txt || status=1
measured+=(x11)

# Under Wine only where the static Qt for Windows is already built: building
# it takes most of an hour.
if qt=$(scripts/build-qt-windows.sh --cached 2>/dev/null | tail -n 1); then
  DECKEDIT_QT=$qt JOBS=${JOBS:-2} RUNS=$runs RUNS_DIR=$results/wine bench/run-windows.sh || status=1
  # Not where it stopped before its runs (a failed build).
  [ -f "$results/wine/bare.txt" ] && measured+=(wine)
else
  echo "== start-up under Wine: skipped, the static Qt for Windows is not built (scripts/build-qt-windows.sh)"
fi

if [ "$instructions" = yes ]; then
  echo "== start-up instructions"
  bench/count-instructions.sh "$bin" || status=1
fi

echo "== long inputs"
bench/long_inputs.sh 5

echo "== start-up on each platform, medians of $runs runs (e/text: the editor over the window with text)"
bench/compare-startup.sh --row
for platform in "${measured[@]}"; do
  name=${platform/x11/X11 (Xvfb)}
  bench/compare-startup.sh --row "${name/wine/Wine}" "$results/$platform"/{editor,text,bare}.txt
done
exit $status
