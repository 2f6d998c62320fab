#!/usr/bin/env bash
# Makes build-windows/deckedit-<version>-windows-x64.zip: the stripped
# deckedit.exe and a short guide, from the Windows build (made first when it
# is missing).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build="$root/build-windows"

scripts/install-missing.sh zip binutils-mingw-w64-x86-64 >&2
[ -f "$build/deckedit.exe" ] || scripts/build-windows.sh
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "package-windows: no project version in $build" >&2; exit 1; }

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
x86_64-w64-mingw32-strip -o "$stage/deckedit.exe" "$build/deckedit.exe"
# Windows line ends, so Notepad shows the guide as it is meant.
sed -e "s/@VERSION@/$version/" -e 's/$/\r/' scripts/windows/GUIDE.txt >"$stage/GUIDE.txt"
zip_file="$build/deckedit-$version-windows-x64.zip"
rm -f "$zip_file"
(cd "$stage" && zip -q -X "$zip_file" deckedit.exe GUIDE.txt)
echo "$zip_file"
