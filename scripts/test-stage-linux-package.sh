#!/usr/bin/env bash
# Makes the Debian package from build/ and checks it as a user's system would
# take it: the files it holds, its dependencies, the desktop entry, AppStream
# file and manual page through their validators, then apt-get install, the
# program answering and opening its window under a virtual display, and
# apt-get remove leaving none of its files behind.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$(date +%s)

fail() {
  echo "test-stage-linux-package: FAILED: $*" >&2
  exit 1
}
trap 'fail "command failed at line $LINENO (see the output above)"' ERR

scripts/install-missing.sh dpkg-dev file desktop-file-utils appstream man-db xvfb xauth x11-utils

echo "-- the package (build/)"
package=$(scripts/package-linux.sh | tail -n 1)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
app_id=io.github.deckedit.deckedit
[ "$(basename "$package")" = "deckedit_${version}_$(dpkg --print-architecture).deb" ] \
  || fail "the package is named $(basename "$package")"

echo "-- its files"
expected="./usr/bin/deckedit
./usr/share/applications/deckedit.desktop
./usr/share/doc/deckedit/Qt-translations.txt
./usr/share/doc/deckedit/copyright
./usr/share/icons/hicolor/128x128/apps/deckedit.png
./usr/share/icons/hicolor/16x16/apps/deckedit.png
./usr/share/icons/hicolor/256x256/apps/deckedit.png
./usr/share/icons/hicolor/32x32/apps/deckedit.png
./usr/share/icons/hicolor/48x48/apps/deckedit.png
./usr/share/icons/hicolor/64x64/apps/deckedit.png
./usr/share/icons/hicolor/scalable/apps/deckedit.svg
./usr/share/man/man1/deckedit.1
./usr/share/metainfo/$app_id.metainfo.xml"
files=$(dpkg-deb -c "$package" | awk '$1 !~ /^d/ { print $6 }' | LC_ALL=C sort)
[ "$files" = "$expected" ] || fail "the package holds:
$files
and not:
$expected"
depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libuchardet0; do
  [[ ", $depends" == *", $needed "* ]] || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$package" Recommends)" = "fonts-wine, fonts-noto-cjk | fonts-ipafont-gothic" ] \
  || fail "fonts-wine and a Japanese font are not the recommendations"

echo "-- validators"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$package" "$tree"
desktop-file-validate "$tree/usr/share/applications/deckedit.desktop" || fail "desktop-file-validate"
grep -q '^Comment\[ja\]=' "$tree/usr/share/applications/deckedit.desktop" \
  || fail "the desktop entry has no Japanese comment"
grep -q '<summary xml:lang="ja">' "$tree/usr/share/metainfo/$app_id.metainfo.xml" \
  || fail "the AppStream data has no Japanese summary"
appstreamcli validate --no-net "$tree/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null \
  || fail "appstreamcli validate: $(appstreamcli validate --no-net "$tree/usr/share/metainfo/$app_id.metainfo.xml")"
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$tree/usr/share/man/man1/deckedit.1" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "the manual page: $man_warnings"
for size in 16 32 48 64 128 256; do
  file "$tree/usr/share/icons/hicolor/${size}x$size/apps/deckedit.png" | grep -q "PNG image data, $size x $size," \
    || fail "the ${size}x$size icon is not a $size-pixel PNG"
done

echo "-- install, run, remove"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if dpkg-query -W -f='${Status}' deckedit 2>/dev/null | grep -q "install ok installed"; then
  fail "a deckedit package is installed already; remove it first (apt-get remove deckedit)"
fi
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$package" >/dev/null
installed=$(dpkg -L deckedit)
[ "$(/usr/bin/deckedit --version | head -n 1)" = "deckedit $version" ] || fail "deckedit --version"

# The window, titled from the sample's names.txt, must come up on the
# virtual display; it is then ended, as it would wait for ever.
cp -r examples/sample "$tree/sample"
title="Character Configuration : Sample"
shown=$(timeout 60 xvfb-run -a sh -c '
  deckedit "$1" & program=$!
  for i in $(seq 1 40); do
    xwininfo -root -tree | grep -q "\"$2\"" && break
    sleep 0.25
  done
  xwininfo -root -tree | grep -c "\"$2\"" || true
  kill $program' sh "$tree/sample" "$title")
[ "$shown" -ge 1 ] || fail "deckedit FOLDER showed no window titled \"$title\" under xvfb-run"

DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq deckedit >/dev/null
if dpkg-query -W -f='${Status}' deckedit 2>/dev/null | grep -q "ok installed"; then
  fail "deckedit is still installed"
fi
while IFS= read -r path; do
  [ -d "$path" ] && continue
  [ ! -e "$path" ] || fail "apt-get remove left $path"
done <<<"$installed"
echo "-- Linux package stage passed in $(( $(date +%s) - started )) s"
