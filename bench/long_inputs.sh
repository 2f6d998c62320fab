#!/usr/bin/env bash
# Start-up and a click on card lists far larger than any real one, against
# the fixture's: a names.txt with 500 MB after row 50, and one whose row 1 is
# a 5 MB name. Needs the Release build of bench/run.sh (build-bench/).
#   bench/long_inputs.sh [RUNS]      5 runs each by default
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
bin=build-bench/bench
for program in measure startup_editor plus_click; do
  [ -x "$bin/$program" ] || { echo "long_inputs: $bin/$program is not built (run bench/run.sh)" >&2; exit 2; }
done
export QT_QPA_PLATFORM=offscreen:configfile=$PWD/bench/screen.json
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fixture=$PWD/bench/fixture
mkdir "$work/sample" "$work/big" "$work/long_name"
cp "$fixture"/names.txt "$fixture"/deck.dat "$work/sample/"
cp "$fixture"/deck.dat "$work/big/"
cp "$fixture"/deck.dat "$work/long_name/"
# 500 MB of further names after the title and the 50 rows.
python3 - "$fixture/names.txt" "$work/big/names.txt" "$work/long_name/names.txt" <<'PY'
import sys
sample = open(sys.argv[1], 'rb').read()
with open(sys.argv[2], 'wb') as out:
    out.write(sample)
    block = b'Extra Name |Quoted one| more\r\n' * 34000
    for _ in range(500 * 1024 * 1024 // len(block)):
        out.write(block)
lines = sample.split(b'\n')
lines[1] = b'|Fire Ball' + b'x' * (5 * 1024 * 1024) + b'|' + (b'\r' if lines[1].endswith(b'\r') else b'')
open(sys.argv[3], 'wb').write(b'\n'.join(lines))
PY

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "== start-up, $runs runs each (CPU ms, peak KiB; medians)"
"$bin/startup_editor" "$work/sample" >/dev/null 2>&1
for ((i = 0; i < runs; i++)); do
  for folder in sample big; do
    "$bin/measure" "$bin/startup_editor" "$work/$folder" 2>/dev/null >>"$work/$folder.start"
  done
done
for folder in sample big; do
  printf '%-8s %8.1f ms %8d KiB\n' "$folder" "$(cut -d' ' -f1 "$work/$folder.start" | median)" \
    "$(cut -d' ' -f2 "$work/$folder.start" | median)"
done
awk -v s="$(cut -d' ' -f1 "$work/sample.start" | median)" -v b="$(cut -d' ' -f1 "$work/big.start" | median)" \
  -v sm="$(cut -d' ' -f2 "$work/sample.start" | median)" -v bm="$(cut -d' ' -f2 "$work/big.start" | median)" \
  'BEGIN { printf "500 MB file / sample: time %.2fx (target 1.5x), memory %.2fx (target 2x)\n", b / s, bm / sm }'

echo "== one click (CPU ms per click: \"+\", \"-\"; medians of $runs runs)"
for folder in sample long_name; do
  for ((i = 0; i < runs; i++)); do "$bin/plus_click" "$work/$folder" 2>/dev/null >>"$work/$folder.click"; done
  printf '%-10s + %7.3f ms  - %7.3f ms\n' "$folder" "$(cut -d' ' -f1 "$work/$folder.click" | median)" \
    "$(cut -d' ' -f2 "$work/$folder.click" | median)"
done
