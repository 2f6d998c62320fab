#!/usr/bin/env bash
# Counts with callgrind the instructions each start-up program runs from the
# process's start to its first paint (the count is dumped on entering
# startupFirstPaintDone; the teardown after it is left out) and prints them
# with the editor's ratios to both floors, on the offscreen platform and on
# X11 (a virtual X display of xvfb-run, 1920 x 1080). Unlike CPU time the
# count hardly moves with the machine's load; the X server's own work is in
# its process and not counted. Target on each: the editor within 1.3x the
# window with text.
#   bench/count-instructions.sh [BENCH_BIN_DIR]   build-bench/bench by default
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(realpath "${1:-build-bench/bench}")
scripts/install-missing.sh valgrind xvfb xauth
for program in startup_editor startup_text startup_bare; do
  [ -x "$bin/$program" ] || { echo "count-instructions: $bin/$program is not built" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp bench/fixture/names.txt bench/fixture/deck.dat "$work"/

# count TAG PROGRAM [WRAPPER...]: the program's instructions to its first
# paint, on the platform QT_QPA_PLATFORM names.
count() {
  local tag=$1 program=$2
  shift 2
  local out="$work/$tag-$program.callgrind"
  "$@" valgrind --tool=callgrind --callgrind-out-file="$out" --dump-before=startupFirstPaintDone \
    "$bin/$program" "$work" >/dev/null 2>"$work/$program.log" ||
    { cat "$work/$program.log" >&2; return 1; }
  # The first dump is the part up to the first paint.
  [ -f "$out.1" ] || { echo "count-instructions: $program never reached its first paint" >&2; return 1; }
  awk '$1 == "summary:" { print $2 }' "$out.1"
}

# report NAME EDITOR TEXT BARE: the counts and ratios, false on a missed target.
report() {
  awk -v name="$1" -v e="$2" -v t="$3" -v b="$4" 'BEGIN {
    printf "instructions from start to first paint (callgrind), %s\n", name
    printf "%-22s %14s\n", "editor", sprintf("%.1f M", e / 1e6)
    printf "%-22s %14s\n", "window with text", sprintf("%.1f M", t / 1e6)
    printf "%-22s %14s\n", "bare window", sprintf("%.1f M", b / 1e6)
    printf "%-22s %13.2fx\n", "editor/text", e / t
    printf "%-22s %13.2fx\n", "editor/bare", e / b
    ok = e <= 1.3 * t
    printf "target instructions within 1.3x the window with text, %s: %s\n", name, ok ? "met" : "MISSED"
    exit !ok }'
}

# measure TAG NAME PLATFORM [WRAPPER...]: the three counts on one platform
# and their report.
measure() {
  local tag=$1 name=$2 editor text bare
  export QT_QPA_PLATFORM=$3
  shift 3
  editor=$(count "$tag" startup_editor "$@") || return 1
  text=$(count "$tag" startup_text "$@") || return 1
  bare=$(count "$tag" startup_bare "$@") || return 1
  report "$name" "$editor" "$text" "$bare"
}

status=0
measure offscreen offscreen "offscreen:configfile=$PWD/bench/screen.json" || status=1
measure x11 "X11 (Xvfb)" xcb xvfb-run -a -s "-screen 0 1920x1080x24" || status=1
exit $status
