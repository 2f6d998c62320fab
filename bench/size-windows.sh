#!/usr/bin/env bash
# Measures what makes deckedit.exe as large as it is: the stripped exe and
# that exe zipped, for the program's own code as built today and with each
# program-level lever (-Os, link-time optimisation, both), beside the floor,
# a bare window linked with the same static Qt and plugins (size_floor).
# Then splits the shipped exe by the archive each byte came from, from the
# linker's map. Each variant builds in build-windows-size/<name>/.
#   bench/size-windows.sh     VARIANTS="as-shipped own-code-LTO" picks some
#                             (as-shipped, which the floor and split use, always)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
base="$root/build-windows-size"
scripts/install-missing.sh zip binutils-mingw-w64-x86-64 python3 >&2

# The linker flags repeat the toolchain's, which setting them replaces.
variants=(
  "as-shipped|"
  "own-code-Os|-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-Os -g -DNDEBUG"
  "own-code-LTO|-DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON"
  "own-code-Os-LTO|-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-Os -g -DNDEBUG;-DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON"
)
sizes() { # exe -> "stripped zipped"
  local work
  work=$(mktemp -d)
  x86_64-w64-mingw32-strip -o "$work/$(basename "$1")" "$1"
  (cd "$work" && zip -q -9 -X out.zip "$(basename "$1")")
  echo "$(stat -c %s "$work/$(basename "$1")") $(stat -c %s "$work/out.zip")"
  rm -rf "$work"
}
printf '%-18s %12s %12s %12s\n' variant built stripped zipped
for variant in "${variants[@]}"; do
  name=${variant%%|*}
  if [ -n "${VARIANTS:-}" ] && [ "$name" != as-shipped ] && [[ " $VARIANTS " != *" $name "* ]]; then
    continue
  fi
  IFS=';' read -r -a options <<<"${variant#*|}"
  build="$base/$name"
  mkdir -p "$base"
  DECKEDIT_WINDOWS_BUILD="$build" scripts/build-windows.sh -DDECKEDIT_TESTS=OFF -DDECKEDIT_BENCH=ON \
    "-DCMAKE_EXE_LINKER_FLAGS=-static -static-libgcc -static-libstdc++ -Wl,-Map=map.txt" "${options[@]}" \
    >"$base/$name.log" 2>&1 || { tail -n 30 "$base/$name.log" >&2; exit 1; }
  # Every link writes map.txt; deckedit.exe is linked last, so it is its map.
  rm -f "$build/deckedit.exe"
  cmake --build "$build" --target deckedit >>"$base/$name.log" 2>&1
  read -r stripped zipped < <(sizes "$build/deckedit.exe")
  printf '%-18s %12s %12s %12s\n' "$name" "$(stat -c %s "$build/deckedit.exe")" "$stripped" "$zipped"
done
read -r stripped zipped < <(sizes "$base/as-shipped/bench/size_floor.exe")
printf '%-18s %12s %12s %12s\n' "bare-window-floor" "$(stat -c %s "$base/as-shipped/bench/size_floor.exe")" \
  "$stripped" "$zipped"
echo
echo "deckedit.exe (as shipped) by archive, from the linker's map:"
python3 bench/map_sizes.py "$base/as-shipped/map.txt"
echo
echo "its largest objects:"
python3 bench/map_sizes.py "$base/as-shipped/map.txt" --objects
