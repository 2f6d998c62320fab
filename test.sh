#!/usr/bin/env bash
# Builds everything and runs every test: the main build with the window, the
# core again under the address and undefined-behaviour sanitizers, and the
# core cross-built for Windows and run under Wine.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc 2>/dev/null || echo 2)

scripts/install-missing.sh cmake make g++ pkg-config libgtest-dev googletest \
  libuchardet-dev qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n python3 libgl-dev libxcb1-dev \
  fonts-wine xvfb xauth clang libclang-rt-14-dev \
  openbox at-spi2-core python3-pyatspi dbus-x11 strace x11-utils

echo "== main build (build/)"
# Warnings fail the build here as in the Windows build.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build -j"$jobs"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")

echo "== core under the sanitizers (build-sanitize/)"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DDECKEDIT_EDITOR=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake --build build-sanitize -j"$jobs"
(cd build-sanitize && ctest --output-on-failure -j"$jobs")

for stage in scripts/test-stage-*.sh; do
  [ -e "$stage" ] || continue
  echo "== $stage"
  "$stage"
done
echo "All tests passed."
