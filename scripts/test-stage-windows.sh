#!/usr/bin/env bash
# Cross-builds the project with its editor for 64-bit Windows (MinGW-w64,
# static Qt) into build-windows/ and runs every test under Wine, the window's
# on the offscreen platform: once as the system is set up and once under the
# Japanese ANSI code page 932.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build="$root/build-windows"
jobs=2
started=$(date +%s)

fail() {
  echo "test-stage-windows: FAILED: $*" >&2
  exit 1
}
trap 'fail "command failed at line $LINENO (see the output above)"' ERR

# locales gives localedef the Japanese locale source for the 932 run; xvfb
# and x11-utils let a test start deckedit.exe on a display and read its title.
scripts/install-missing.sh cmake make g++-mingw-w64-x86-64 wine wine64 googletest locales fonts-wine zip unzip xvfb xauth x11-utils

. scripts/wine-tools.sh
[ -n "$wine" ] || fail "no wine or wine64 program found"

# Wine on its own: a prefix in the build folder, no display, no prompts to
# install Mono or Gecko, no debug chatter.
mkdir -p "$build"
export WINEPREFIX="$build/wineprefix"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
export LC_ALL=C.UTF-8

echo "-- the project for Windows, the editor with it (build-windows/)"
scripts/build-windows.sh

echo "-- Wine prefix (build-windows/wineprefix/)"
timeout 300 "$wine" wineboot -i </dev/null >/dev/null 2>&1 \
  || fail "could not set up the Wine prefix $WINEPREFIX"
# Tahoma in the system's font folder, where Windows has it and the window
# looks for it: Wine keeps its own copy from Windows programs.
cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$WINEPREFIX/drive_c/windows/Fonts/" \
  || fail "could not give the Wine prefix Tahoma"

# The 932 run needs a Japanese locale for Wine to take its code page from;
# one is built into the build folder so the system's locales stay as they are.
locales="$build/locale"
if [ ! -d "$locales/ja_JP.UTF-8" ]; then
  mkdir -p "$locales"
  localedef -i ja_JP -f UTF-8 "$locales/ja_JP.UTF-8" >/dev/null 2>&1 || true
  [ -d "$locales/ja_JP.UTF-8" ] || fail "localedef could not build the ja_JP.UTF-8 locale"
fi

# One Wine server for the whole run, from before ctest first lists the
# tests (which runs each test program under Wine): a server that ends
# between two programs, as the prefix's own does a moment after wineboot,
# can take a program starting in that moment down with it ("wine client
# error", or an end with nothing printed).
# Its services start here, away from any test: started by a test they would
# hold its output open, and ctest would wait for them until its time out.
if [ -n "$wineserver" ]; then
  "$wineserver" -k >/dev/null 2>&1 || true
  "$wineserver" -w
  "$wineserver" -p
  trap '"$wineserver" -k >/dev/null 2>&1 || true' EXIT
  timeout 300 "$wine" wineboot </dev/null >/dev/null 2>&1 || fail "Wine would not start its services"
fi
echo "-- tests under Wine"
for needed in deck_tests_cp932 startup_tests status_look_tests system_code_page_tests_cp932 command_tests_cp932 deckedit_imports; do
  (cd "$build" && ctest -N -R "^$needed\$" | grep -q "Total Tests: 1") \
    || fail "$needed is not among the tests"
done
# Under load Wine now and then loses a test as it starts: it ends at once,
# with nothing printed, or with "wine client error". Each failed test runs
# once more, and fails the stage only when it fails again; ctest names every
# test that took a second run.
(cd "$build" && timeout 900 ctest --output-on-failure -j"$jobs" --timeout 120 --repeat until-pass:2 \
  -LE own_wine_server </dev/null) || fail "tests failed under Wine"
# Last, the tests that end the shared server to start one of their own.
(cd "$build" && timeout 400 ctest --output-on-failure -L own_wine_server </dev/null) \
  || fail "tests failed under Wine"

echo "-- the zip (build-windows/)"
scripts/check-licences.sh || fail "LICENSES/ does not match the notices of the linked code"
zip_file=$(scripts/package-windows.sh | tail -n 1)
expected=$(printf '%s\n' GUIDE-ja.txt GUIDE.txt LICENSE SOURCE.txt deckedit.exe; ls LICENSES | sed 's|^|LICENSES/|')
listed=$(unzip -Z1 "$zip_file" | grep -v '/$' | LC_ALL=C sort)
[ "$listed" = "$(LC_ALL=C sort <<<"$expected")" ] || fail "the zip holds:
$listed"
for text in GUIDE.txt GUIDE-ja.txt SOURCE.txt LICENSE LICENSES/LGPL-3.0-only.txt; do
  unzip -p "$zip_file" "$text" | grep -qv $'\r$' && fail "$text has lines without CR LF"
done
unzip -p "$zip_file" SOURCE.txt | grep -q '@' && fail "SOURCE.txt has a placeholder left"
unzip -p "$zip_file" GUIDE.txt | grep -q 'st2 = cfg.txt' || fail "GUIDE.txt does not say to list cfg.txt in the .def"
[ "$(unzip -p "$zip_file" GUIDE-ja.txt | head -c 3 | od -An -tx1 | tr -d ' ')" = efbbbf ] \
  || fail "GUIDE-ja.txt does not begin with a byte order mark"
unzip -p "$zip_file" GUIDE-ja.txt | iconv -f UTF-8 -t UTF-8 >/dev/null || fail "GUIDE-ja.txt is not UTF-8"
unzip -p "$zip_file" GUIDE-ja.txt | grep -q 'st2 = cfg.txt' || fail "GUIDE-ja.txt does not say to list cfg.txt in the .def"
# Every bundled library whose code the exe holds has its notice, and every
# notice names code the exe holds.
symbols=$(x86_64-w64-mingw32-nm -C "$build/deckedit.exe" 2>/dev/null || true)
while read -r notice pattern; do
  if grep -qE "$pattern" <<<"$symbols"; then
    [ -f "LICENSES/$notice" ] || fail "the exe holds $pattern but LICENSES/ has no $notice"
  else
    [ ! -f "LICENSES/$notice" ] || fail "LICENSES/$notice is there but the exe holds no $pattern"
  fi
done <<'LINKED'
FreeType.txt FT_Init_FreeType
HarfBuzz.txt hb_buffer_create
libpng.txt png_create_read_struct
zlib.txt inflateInit2_
PCRE2.txt pcre2_compile_16
double-conversion.txt double_conversion
md4c.txt md_parse
easing.txt QEasingCurve
TinyCBOR.txt cbor_encode_uint
hash-algorithms.txt MD5Transform
webgradients.txt QGradient::QGradient\(QGradient::Preset
LINKED
echo "-- deckedit.exe: $(stat -c %s "$build/deckedit.exe") bytes built," \
  "$(unzip -Zl "$zip_file" deckedit.exe | awk '$NF == "deckedit.exe" { print $4 }') bytes stripped;" \
  "the zip $(stat -c %s "$zip_file") bytes"

# The server kept for the run ends with it.
[ -z "$wineserver" ] || timeout 60 "$wineserver" -k >/dev/null 2>&1 || true
echo "-- Windows stage passed in $(( $(date +%s) - started )) s"
