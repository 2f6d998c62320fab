#!/usr/bin/env bash
# Makes build-windows/deckedit-<version>-windows-x64.zip: the stripped
# deckedit.exe, a short guide, the licence, the notices of what the exe links
# in (LICENSES/) and where the source is (SOURCE.txt). The Windows build is
# brought up to date first, so the zip never holds a stale exe. Beside the
# zip goes deckedit-<version>-source.tar.gz, the source SOURCE.txt names.
# Prints the zip's path as its last line; the sizes go to standard error.
# DECKEDIT_WINDOWS_BUILD names another build folder, as for build-windows.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build="${DECKEDIT_WINDOWS_BUILD:-$root/build-windows}"

scripts/install-missing.sh zip binutils-mingw-w64-x86-64 git >&2
scripts/build-windows.sh >&2
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "package-windows: no project version in $build" >&2; exit 1; }
qt_debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_version=${qt_debian_version#*:}
qt_version=${qt_version%%[+-]*}

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
x86_64-w64-mingw32-strip -o "$stage/deckedit.exe" "$build/deckedit.exe"
# Windows line ends, so Notepad shows the texts as they are meant.
crlf() { sed -e "s/@VERSION@/$version/g" -e "s/@QT_VERSION@/$qt_version/g" \
  -e "s/@QT_DEBIAN_VERSION@/$qt_debian_version/g" -e 's/\r$//' -e 's/$/\r/' "$1" >"$2"; }
crlf scripts/windows/GUIDE.txt "$stage/GUIDE.txt"
# UTF-8 with a byte order mark, which every Notepad takes for UTF-8.
crlf scripts/windows/GUIDE-ja.txt "$stage/GUIDE-ja.body"
{ printf '\357\273\277'; cat "$stage/GUIDE-ja.body"; } >"$stage/GUIDE-ja.txt"
rm "$stage/GUIDE-ja.body"
crlf scripts/windows/SOURCE.txt "$stage/SOURCE.txt"
crlf LICENSE "$stage/LICENSE"
mkdir "$stage/LICENSES"
for notice in LICENSES/*.txt; do
  crlf "$notice" "$stage/$notice"
done
zip_file="$build/deckedit-$version-windows-x64.zip"
rm -f "$zip_file"
(cd "$stage" && zip -q -X -r "$zip_file" deckedit.exe GUIDE.txt GUIDE-ja.txt LICENSE SOURCE.txt LICENSES)

# The source of this exe: the checked-out commit, with any changes not yet
# committed named, as the tarball holds HEAD only.
source_file="$build/deckedit-$version-source.tar.gz"
if git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
  if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
    echo "package-windows: uncommitted changes: the source tarball is of HEAD, not of what was built" >&2
  fi
  git -C "$root" archive --format=tar.gz --prefix="deckedit-$version/" -o "$source_file" HEAD
else
  echo "package-windows: not a git checkout; no source tarball made" >&2
fi
echo "package-windows: deckedit.exe $(stat -c %s "$stage/deckedit.exe") bytes stripped" \
  "($(stat -c %s "$build/deckedit.exe") built); zip $(stat -c %s "$zip_file") bytes" >&2
echo "$zip_file"
