#!/usr/bin/env bash
# Makes build/deckedit_<version>_amd64.deb with CPack from the main build
# (build/, configured and brought up to date first), its dependencies found
# by dpkg-shlibdeps. Prints the package's path as its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

# dpkg-dev brings dpkg-shlibdeps; CPack finds the programs to scan with file.
scripts/install-missing.sh cmake make g++ pkg-config libgtest-dev libuchardet-dev qt6-base-dev libgl-dev \
  libxcb1-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n python3 dpkg-dev file >&2
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs" >&2
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
arch=$(dpkg --print-architecture)
package="build/deckedit_${version}_${arch}.deb"
rm -f "$package"
(cd build && cpack -G DEB >&2)
[ -f "$package" ] || { echo "package-linux: CPack made no $package" >&2; exit 1; }
echo "$(pwd)/$package"
