# Sourced by the scripts that run Windows programs: sets wine and wineserver
# to the programs found, or to "" where there is none. Debian's wine64 has
# the loader in /usr/lib/wine, wine the launchers in /usr/bin; either serves.
wine_tool() {
  local candidate
  for candidate in "$@"; do
    if command -v "$candidate" >/dev/null 2>&1; then
      command -v "$candidate"
      return 0
    fi
  done
  return 1
}
wine=$(wine_tool wine wine-stable wine64 /usr/lib/wine/wine64 /usr/lib/wine/wine) || wine=""
wineserver=$(wine_tool wineserver wineserver-stable /usr/lib/wine/wineserver64 /usr/lib/wine/wineserver) \
  || wineserver=""
