#!/usr/bin/env bash
# Builds uchardet, the character set detector, as a static library for
# 64-bit Windows (MinGW-w64) from Debian's own source, the same version as
# the host's libuchardet-dev, and installs it into a cache outside the work
# tree. A complete cache (its stamp file is written last) is reused; another
# version gets its own folder. Prints the folder it installed into as its
# last line.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs=$(nproc 2>/dev/null || echo 2)

step() { echo "build-uchardet-windows: $*" >&2; }

"$root/scripts/install-missing.sh" libuchardet-dev g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev >&2
full_version=$(dpkg-query -W -f='${Version}' libuchardet-dev)
version=${full_version#*:}
version=${version%%[+-]*}
cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/deckedit"
prefix="$cache_root/uchardet-$version-mingw-w64-static"
stamp="$prefix/.complete"

if [ -f "$stamp" ]; then
  step "reusing $prefix"
  echo "$prefix"
  exit 0
fi

work="$cache_root/work-uchardet-$version"
rm -rf "$work"
mkdir -p "$work"
step "fetching the uchardet $full_version source"
"$root/scripts/debian-source.sh" uchardet "$full_version" "$work"
src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'uchardet-*' | head -n 1)
[ -n "$src" ] || { step "the source did not unpack"; exit 1; }

# The library alone: no command-line tool, no tests, no shared library.
step "building for x86_64-w64-mingw32 (static)"
cmake -S "$src" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR= \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_SHARED_LIBS=OFF -DBUILD_STATIC=ON -DBUILD_BINARY=OFF \
  -DCMAKE_POLICY_DEFAULT_CMP0077=NEW >"$work/configure.log" 2>&1 \
  || { tail -n 40 "$work/configure.log" >&2; step "configure failed"; exit 1; }
cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 \
  || { tail -n 40 "$work/build.log" >&2; step "build failed"; exit 1; }
rm -rf "$prefix"
cmake --install "$work/build" >"$work/install.log" 2>&1 \
  || { tail -n 30 "$work/install.log" >&2; step "install failed"; exit 1; }
[ -f "$prefix/include/uchardet/uchardet.h" ] && ls "$prefix"/lib*/libuchardet.a >/dev/null \
  || { step "the install lacks the header or the static library"; exit 1; }
rm -rf "$work"
echo "$(date -u +%Y-%m-%dT%H:%M:%SZ) uchardet $full_version" >"$stamp"
step "done in $prefix"
echo "$prefix"
