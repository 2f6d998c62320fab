#!/usr/bin/env bash
# Runs the three start-up programs (editor, text, bare) once each to warm up,
# then RUNS times in turn under MEASURE, appending what it prints to
# OUT_DIR/PROGRAM.txt; what the programs print on their error output goes to
# OUT_DIR/PROGRAM.log, shown where a run fails. The command is given as words
# in which {} stands for the program's name, so that one loop serves a Linux
# build and Wine alike; run under xvfb-run, all the runs share its one X
# server.
#   bench/alternate.sh RUNS OUT_DIR MEASURE COMMAND...
#   e.g. bench/alternate.sh 15 out build-bench/bench/measure build-bench/bench/startup_{} FOLDER
set -euo pipefail
[ $# -ge 4 ] || { echo "usage: bench/alternate.sh RUNS OUT_DIR MEASURE COMMAND..." >&2; exit 2; }
runs=$1 out=$2 measure=$3
shift 3
mkdir -p "$out"
programs=(editor text bare)
for program in "${programs[@]}"; do rm -f "$out/$program.txt" "$out/$program.log"; done
# command_for PROGRAM: sets command to the words with {} replaced by PROGRAM.
command_for() {
  local word
  command=()
  for word in "${template[@]}"; do command+=("${word//\{\}/$1}"); done
}
template=("$@")
for program in "${programs[@]}"; do
  command_for "$program"
  "${command[@]}" >/dev/null 2>>"$out/$program.log" || { cat "$out/$program.log" >&2; exit 1; }
done
for ((i = 0; i < runs; i++)); do
  for program in "${programs[@]}"; do
    command_for "$program"
    "$measure" "${command[@]}" >>"$out/$program.txt" 2>>"$out/$program.log" ||
      { cat "$out/$program.log" >&2; exit 1; }
  done
done
