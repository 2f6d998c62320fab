#!/bin/sh
# "deckedit FOLDER" started as a user starts it, on the virtual X display
# that xvfb-run opened: the window must take the title of the card list in
# FOLDER. Folders named in bytes that are not UTF-8, the locale's character
# set (Latin-1, and Shift_JIS as Japanese archives unpack here), and
# `deckedit ""` in a character's folder, which is that folder.
# Called as: start_folder_x11.sh DECKEDIT SAMPLE_FOLDER
set -eu
program=$1
sample=$2
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# A copy of the sample whose card list is titled $2.
character() {
  mkdir "$1"
  printf '|%s|\n' "$2" >"$1/names.txt"
  tail -n +2 "$sample/names.txt" >>"$1/names.txt"
  cp "$sample/deck.dat" "$1/deck.dat"
}

# Runs deckedit with the argument $2 in the folder $1 and waits up to 15 s
# for a window titled $3.
opens() {
  (cd "$1" && exec "$program" "$2") >"$work/output" 2>&1 &
  started=$!
  shown=no
  for _ in $(seq 1 60); do
    if xwininfo -root -tree | grep -qF "\"$3\""; then
      shown=yes
      break
    fi
    sleep 0.25
  done
  if [ "$shown" = no ]; then
    echo "FAIL: deckedit '$2' in $1 showed no window titled \"$3\"; its windows:"
    xwininfo -root -tree | grep -F '("deckedit"' || true
    cat "$work/output"
    failed=1
  else
    echo "ok: deckedit '$2' opened \"$3\""
  fi
  kill "$started" 2>/dev/null || true
  wait "$started" 2>/dev/null || true
}

latin1=$(printf 'caf\351')
shift_jis=$(printf '\203L\203\203\203\211')
character "$work/$latin1" "Latin-1 folder"
character "$work/$shift_jis" "Shift_JIS folder"
character "$work/working" "Working folder"

opens "$work" "$latin1" "Latin-1 folder"
opens "$work" "$work/$shift_jis" "Shift_JIS folder"
opens "$work/working" "" "Working folder"
exit "$failed"
