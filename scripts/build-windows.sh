#!/usr/bin/env bash
# Cross-builds the whole project, the editor with it, for 64-bit Windows with
# MinGW-w64 into build-windows/, on the static Qt that build-qt-windows.sh
# keeps in its cache (built there first when it is missing). The editor is
# build-windows/deckedit.exe, one file that needs nothing beside it.
#   scripts/build-windows.sh [extra CMake options]
# DECKEDIT_WINDOWS_BUILD names another build folder (the benchmarks use one);
# DECKEDIT_QT names another static MinGW Qt to link against (a changed one).
# JOBS sets how many compile at once (every core by default).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build="${DECKEDIT_WINDOWS_BUILD:-$root/build-windows}"
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

# The host's Qt tools make the translations (lrelease) and the tests check
# them (lupdate, python3); Qt's own come from qt6-translations-l10n.
scripts/install-missing.sh cmake make ninja-build g++-mingw-w64-x86-64-posix googletest \
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n python3

qt="${DECKEDIT_QT:-}"
[ -n "$qt" ] || qt=$(scripts/build-qt-windows.sh | tail -n 1)
[ -f "$qt/lib/cmake/Qt6/Qt6Config.cmake" ] || { echo "build-windows: no Qt in $qt" >&2; exit 1; }
# The character set detector the core links, cached beside Qt.
uchardet=$(scripts/build-uchardet-windows.sh | tail -n 1)
[ -f "$uchardet/include/uchardet/uchardet.h" ] || { echo "build-windows: no uchardet in $uchardet" >&2; exit 1; }

. scripts/wine-tools.sh

# GoogleTest from Debian's sources, built once with MinGW.
gtest="$root/build-windows/googletest/install"
if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
  echo "build-windows: GoogleTest for MinGW" >&2
  cmake -S /usr/src/googletest -B "$root/build-windows/googletest/build" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DBUILD_SHARED_LIBS=OFF \
    -Dgtest_disable_pthreads=ON -DCMAKE_INSTALL_PREFIX="$gtest" >/dev/null
  cmake --build "$root/build-windows/googletest/build" -j"$jobs" >/dev/null
  cmake --install "$root/build-windows/googletest/build" >/dev/null
fi

echo "build-windows: the project on $qt" >&2
# A build made on another Qt (its options changed) keeps that Qt's folders
# in its cache: it is configured afresh.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q "^Qt6_DIR:PATH=$qt/" "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
# The host's Qt runs moc and rcc for the Windows build.
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_FIND_ROOT_PATH="$gtest;$qt;$uchardet" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  ${wine:+-DCMAKE_CROSSCOMPILING_EMULATOR="$wine"} \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" >/dev/null
cmake --build "$build" -j"$jobs"
echo "build-windows: built in $build" >&2
