#!/bin/sh
# "deckedit FOLDER" started as a user starts it, on the virtual X display
# that xvfb-run opened: the window must take the title of the card list in
# FOLDER. On Linux ("posix") folders named in bytes that are not UTF-8, the
# locale's character set (Latin-1, and Shift_JIS as Japanese archives unpack
# here); for Windows ("windows", the program run under Wine) a folder named
# in letters outside the ANSI code page, Japanese outside 1252 and an e
# acute outside 932. Either way `deckedit ""` in a character's folder, which
# is that folder.
# Called as: start_folder_x11.sh posix|windows SAMPLE_FOLDER PROGRAM...
# For Windows WINESERVER names Wine's server: the program must start one of
# its own on this display, so the one the other tests share is ended first.
set -eu
names=$1
sample=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The folders the program opened are kept in the user's settings: here the
# run's own, not the user's.
export XDG_CONFIG_HOME="$work/config"
failed=0

# A copy of the sample whose card list is titled $2.
character() {
  mkdir "$1"
  printf '|%s|\n' "$2" >"$1/names.txt"
  tail -n +2 "$sample/names.txt" >>"$1/names.txt"
  cp "$sample/deck.dat" "$1/deck.dat"
}

# Runs the program (the arguments after the third) with the argument $2 in
# the folder $1 and waits up to 30 s (Wine may start slowly) for a window
# titled $3.
opens() {
  folder=$1 argument=$2 title=$3
  shift 3
  (cd "$folder" && exec "$@" "$argument") >"$work/output" 2>&1 &
  started=$!
  shown=no
  for _ in $(seq 1 120); do
    if xwininfo -root -tree | grep -qF "\"$title\""; then
      shown=yes
      break
    fi
    sleep 0.25
  done
  if [ "$shown" = no ]; then
    echo "FAIL: deckedit '$argument' in $folder showed no window titled \"$title\"; its windows:"
    xwininfo -root -tree | grep -F 'deckedit' || true
    cat "$work/output"
    failed=1
  else
    echo "ok: deckedit '$argument' opened \"$title\""
  fi
  kill "$started" 2>/dev/null || true
  wait "$started" 2>/dev/null || true
}

if [ "$names" = windows ]; then
  "$WINESERVER" -k || true
  "$WINESERVER" -w
  trap '"$WINESERVER" -k; "$WINESERVER" -w; rm -rf "$work"' EXIT
  outside=$(printf 'caf\303\251 \343\203\207\343\203\203\343\202\255')
  character "$work/$outside" "Outside the code page"
  opens "$work" "$outside" "Outside the code page" "$@"
else
  export LC_ALL=C.UTF-8
  latin1=$(printf 'caf\351')
  shift_jis=$(printf '\203L\203\203\203\211')
  character "$work/$latin1" "Latin-1 folder"
  character "$work/$shift_jis" "Shift_JIS folder"
  opens "$work" "$latin1" "Latin-1 folder" "$@"
  opens "$work" "$work/$shift_jis" "Shift_JIS folder" "$@"
fi
character "$work/working" "Working folder"
opens "$work/working" "" "Working folder" "$@"
exit "$failed"
