#!/usr/bin/env bash
# Compares the medians of the editor's and the bare window's start-up runs
# (lines of "CPU-ms max-RSS-KiB", as measure prints them) with the targets:
# CPU within 1.3x the bare window, peak memory within bare + 5 MiB.
#   bench/compare-startup.sh EDITOR_RUNS BARE_RUNS
set -euo pipefail
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
editor_cpu=$(awk '{ print $1 }' "$1" | median)
bare_cpu=$(awk '{ print $1 }' "$2" | median)
editor_rss=$(awk '{ print $2 }' "$1" | median)
bare_rss=$(awk '{ print $2 }' "$2" | median)
awk -v ec="$editor_cpu" -v bc="$bare_cpu" -v er="$editor_rss" -v br="$bare_rss" -v runs="$(wc -l <"$1")" 'BEGIN {
  printf "medians of %d runs each\n", runs
  printf "%-14s %12s %14s\n", "", "CPU (ms)", "max RSS (KiB)"
  printf "%-14s %12.1f %14d\n", "editor", ec, er
  printf "%-14s %12.1f %14d\n", "bare window", bc, br
  printf "%-14s %11.2fx %+13d\n", "editor/bare", ec / bc, er - br
  cpuOk = ec <= 1.3 * bc; memOk = er <= br + 5120
  printf "target CPU    within 1.3x the bare window: %s\n", cpuOk ? "met" : "MISSED"
  printf "target memory within bare + 5 MiB:         %s\n", memOk ? "met" : "MISSED"
  exit !(cpuOk && memOk) }'
