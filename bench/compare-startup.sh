#!/usr/bin/env bash
# Compares the medians of the start-up runs of the editor and of its two
# floors (lines of "CPU-ms max-RSS-KiB", as measure prints them): the window
# with one line of text, which pays what showing any text costs, and the bare
# window. Targets, against the window with text: CPU within 1.15x, peak
# memory within + 3 MiB. The ratios to the bare window are shown beside them.
#   bench/compare-startup.sh EDITOR_RUNS TEXT_RUNS BARE_RUNS
set -euo pipefail
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { awk -v c="$1" '{ print $c }' "$2" | median; }
awk -v ec="$(column 1 "$1")" -v tc="$(column 1 "$2")" -v bc="$(column 1 "$3")" \
  -v er="$(column 2 "$1")" -v tr="$(column 2 "$2")" -v br="$(column 2 "$3")" -v runs="$(wc -l <"$1")" 'BEGIN {
  printf "medians of %d runs each\n", runs
  printf "%-18s %12s %14s\n", "", "CPU (ms)", "max RSS (KiB)"
  printf "%-18s %12.1f %14d\n", "editor", ec, er
  printf "%-18s %12.1f %14d\n", "window with text", tc, tr
  printf "%-18s %12.1f %14d\n", "bare window", bc, br
  printf "%-18s %11.2fx %+13d\n", "editor/text", ec / tc, er - tr
  printf "%-18s %11.2fx %+13d\n", "editor/bare", ec / bc, er - br
  cpuOk = ec <= 1.15 * tc; memOk = er <= tr + 3072
  printf "target CPU    within 1.15x the window with text: %s\n", cpuOk ? "met" : "MISSED"
  printf "target memory within its + 3 MiB:                %s\n", memOk ? "met" : "MISSED"
  exit !(cpuOk && memOk) }'
