#!/usr/bin/env bash
# Checks that LICENSES/ holds exactly the notices that scripts/windows/notices.py
# writes from Debian's qt6-base source (the version the Windows Qt is built
# from, fetched with apt-get source) and from this machine's MinGW-w64 and
# uchardet packages. With --write it rewrites LICENSES/ instead.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/install-missing.sh dpkg-dev python3 xz-utils mingw-w64-x86-64-dev gcc-mingw-w64-base libuchardet0 \
  qt6-translations-l10n >&2

full_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Only the attribution and licence files are unpacked from the source.
(cd "$work" && apt-get source -qq --download-only "qt6-base=$full_version" >/dev/null 2>&1)
tarball=$(find "$work" -maxdepth 1 -name 'qt6-base_*.orig.tar.*' | head -n 1)
[ -n "$tarball" ] || { echo "check-licences: apt-get source fetched no qt6-base source" >&2; exit 1; }
mkdir "$work/src"
tar -xf "$tarball" -C "$work/src" --strip-components=1 --wildcards --no-anchored \
  'qt_attribution.json' '*LICENSE*' '*LICENCE*' '*COPYING*' 'FTL.TXT'
python3 scripts/windows/notices.py "$work/src" "$work/notices"
if [ "${1:-}" = "--write" ]; then
  rm -rf "$root/LICENSES"
  cp -r "$work/notices" "$root/LICENSES"
  echo "check-licences: LICENSES/ rewritten" >&2
  exit 0
fi
diff -r "$work/notices" "$root/LICENSES" >&2 \
  || { echo "check-licences: LICENSES/ differs from the notices of the linked code (scripts/check-licences.sh --write)" >&2; exit 1; }
echo "check-licences: LICENSES/ matches the qt6-base $full_version source and this machine's runtime packages" >&2
