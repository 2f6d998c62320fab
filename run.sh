#!/usr/bin/env bash
# Builds the editor and opens it on a character's folder: the bundled sample
# (copied to build/sample on first use, so the repository's copy stays clean)
# or the folder given as the one argument.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"

usage() {
  cat <<'TEXT'
usage: ./run.sh [FOLDER]
Installs what is missing (Debian or Ubuntu), builds build/deckedit and opens
it on FOLDER, or without one on build/sample, a copy of examples/sample.
TEXT
}
case "${1:-}" in
  -h | --help)
    usage
    exit 0
    ;;
esac
if [ $# -gt 1 ]; then
  usage >&2
  exit 2
fi
folder=""
if [ $# -eq 1 ]; then
  folder="$(cd "$1" 2>/dev/null && pwd)" || { echo "run.sh: no such folder: $1" >&2; exit 2; }
fi

# Checked first, so a headless machine is told at once rather than after a build.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  echo "run.sh: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are empty)." >&2
  echo "On a machine without one, run it under a virtual display: xvfb-run ./run.sh" >&2
  exit 1
fi

"$root/scripts/install-missing.sh" cmake make g++ pkg-config libgtest-dev libuchardet-dev qt6-base-dev \
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev libxcb1-dev fonts-wine fonts-ipafont-gothic
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j2 --target deckedit

if [ -z "$folder" ]; then
  folder="$root/build/sample"
  [ -d "$folder" ] || cp -r "$root/examples/sample" "$folder"
fi
exec "$root/build/deckedit" "$folder"
