#!/usr/bin/env bash
# Fetches and unpacks the source of a Debian package, at a version, into a
# folder, with apt-get source. apt-get source needs a deb-src entry; one for
# the machine's own Debian suites is added when none is configured.
#   scripts/debian-source.sh PACKAGE VERSION FOLDER
set -euo pipefail
package=$1
version=$2
folder=$3

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  echo "debian-source: adding a deb-src entry for this machine's Debian suites" >&2
  entry=/etc/apt/sources.list.d/deckedit-deb-src.sources
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -E 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $sudo tee "$entry" >/dev/null
  else
    grep -E '^deb ' /etc/apt/sources.list | sed -E 's/^deb /deb-src /' \
      | $sudo tee /etc/apt/sources.list.d/deckedit-deb-src.list >/dev/null
  fi
  $sudo apt-get update -qq
fi
mkdir -p "$folder"
(cd "$folder" && apt-get source -qq "$package=$version" >/dev/null)
