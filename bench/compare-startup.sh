#!/usr/bin/env bash
# Compares the medians of the start-up runs of the editor and of its two
# floors (lines of "CPU-ms max-RSS-KiB wall-ms", as measure prints them): the
# window with one line of text, which pays what showing any text costs, and
# the bare window. Targets, against the window with text: CPU within 1.15x,
# peak memory within + 3 MiB. The ratios to the bare window, and the
# wall-clock times, are shown beside them.
#   bench/compare-startup.sh EDITOR_RUNS TEXT_RUNS BARE_RUNS
# With --row it prints instead one line of the CPU and wall-clock medians
# and the editor's ratios to the text floor, named NAME, for a summary of
# several platforms (--row alone prints the summary's heading).
#   bench/compare-startup.sh --row [NAME EDITOR_RUNS TEXT_RUNS BARE_RUNS]
set -euo pipefail
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { awk -v c="$1" '{ print $c }' "$2" | median; }

if [ "${1:-}" = --row ]; then
  if [ $# -eq 1 ]; then
    printf "%-12s %27s   %27s\n" "" "CPU (ms)" "wall clock (ms)"
    printf "%-12s %7s %6s %6s %6s   %7s %6s %6s %6s\n" "platform" "editor" "text" "bare" "e/text" \
      "editor" "text" "bare" "e/text"
    exit 0
  fi
  awk -v name="$2" -v ec="$(column 1 "$3")" -v tc="$(column 1 "$4")" -v bc="$(column 1 "$5")" \
    -v ew="$(column 3 "$3")" -v tw="$(column 3 "$4")" -v bw="$(column 3 "$5")" 'BEGIN {
    printf "%-12s %7.1f %6.1f %6.1f %5.2fx   %7.1f %6.1f %6.1f %5.2fx\n", name, ec, tc, bc, ec / tc, ew, tw, bw, ew / tw }'
  exit 0
fi

awk -v ec="$(column 1 "$1")" -v tc="$(column 1 "$2")" -v bc="$(column 1 "$3")" \
  -v er="$(column 2 "$1")" -v tr="$(column 2 "$2")" -v br="$(column 2 "$3")" \
  -v ew="$(column 3 "$1")" -v tw="$(column 3 "$2")" -v bw="$(column 3 "$3")" -v runs="$(wc -l <"$1")" 'BEGIN {
  printf "medians of %d runs each\n", runs
  printf "%-18s %12s %14s %12s\n", "", "CPU (ms)", "max RSS (KiB)", "wall (ms)"
  printf "%-18s %12.1f %14d %12.1f\n", "editor", ec, er, ew
  printf "%-18s %12.1f %14d %12.1f\n", "window with text", tc, tr, tw
  printf "%-18s %12.1f %14d %12.1f\n", "bare window", bc, br, bw
  printf "%-18s %11.2fx %+13d %11.2fx\n", "editor/text", ec / tc, er - tr, ew / tw
  printf "%-18s %11.2fx %+13d %11.2fx\n", "editor/bare", ec / bc, er - br, ew / bw
  cpuOk = ec <= 1.15 * tc; memOk = er <= tr + 3072
  printf "target CPU    within 1.15x the window with text: %s\n", cpuOk ? "met" : "MISSED"
  printf "target memory within its + 3 MiB:                %s\n", memOk ? "met" : "MISSED"
  exit !(cpuOk && memOk) }'
