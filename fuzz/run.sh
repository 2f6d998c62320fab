#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs a campaign of
# SECONDS on each, one after the other (the machine's cores are shared).
# New inputs go to fuzz/corpus-run/<target>/; the kept corpus under
# fuzz/corpus/<target>/ seeds each run and is not changed. A crashing input
# is written to fuzz/corpus-run/ as crash-*; keep it under fuzz/corpus/ with
# its fix.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: fuzz/run.sh SECONDS}

scripts/install-missing.sh cmake make clang libclang-rt-14-dev pkg-config libuchardet-dev
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None >/dev/null
cmake --build build-fuzz -j2

status=0
for target in card_list deck_file; do
  echo "== $target: ${seconds}s"
  work=fuzz/corpus-run/$target
  mkdir -p "$work"
  build-fuzz/${target}_fuzz -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix=fuzz/corpus-run/ "$work" fuzz/corpus/$target || status=$?
done
exit $status
