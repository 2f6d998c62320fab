#!/usr/bin/env bash
# Counts with callgrind the instructions each start-up program runs from the
# process's start to its first paint (the count is dumped on entering
# startupFirstPaintDone; the teardown after it is left out) and prints them
# with the editor's ratios to both floors. Unlike CPU time the count hardly
# moves with the machine's load. Target: the editor within 1.3x the window
# with text.
#   bench/count-instructions.sh [BENCH_BIN_DIR]   build-bench/bench by default
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(realpath "${1:-build-bench/bench}")
scripts/install-missing.sh valgrind
for program in startup_editor startup_text startup_bare; do
  [ -x "$bin/$program" ] || { echo "count-instructions: $bin/$program is not built" >&2; exit 2; }
done

export QT_QPA_PLATFORM=offscreen:configfile=$PWD/bench/screen.json
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp bench/fixture/names.txt bench/fixture/deck.dat "$work"/
declare -A count
for program in startup_editor startup_text startup_bare; do
  out="$work/$program.callgrind"
  valgrind --tool=callgrind --callgrind-out-file="$out" --dump-before=startupFirstPaintDone \
    "$bin/$program" "$work" >/dev/null 2>"$work/$program.log" ||
    { cat "$work/$program.log" >&2; exit 1; }
  # The first dump is the part up to the first paint.
  [ -f "$out.1" ] || { echo "count-instructions: $program never reached its first paint" >&2; exit 1; }
  count[$program]=$(awk '$1 == "summary:" { print $2 }' "$out.1")
done

awk -v e="${count[startup_editor]}" -v t="${count[startup_text]}" -v b="${count[startup_bare]}" 'BEGIN {
  printf "instructions from start to first paint (callgrind)\n"
  printf "%-22s %14s\n", "editor", sprintf("%.1f M", e / 1e6)
  printf "%-22s %14s\n", "window with text", sprintf("%.1f M", t / 1e6)
  printf "%-22s %14s\n", "bare window", sprintf("%.1f M", b / 1e6)
  printf "%-22s %13.2fx\n", "editor/text", e / t
  printf "%-22s %13.2fx\n", "editor/bare", e / b
  ok = e <= 1.3 * t
  printf "target instructions within 1.3x the window with text: %s\n", ok ? "met" : "MISSED"
  exit !ok }'
