#!/bin/sh
# Runs a command on the virtual X display that xvfb-run opened, as a desktop
# runs it: "openbox" first starts that window manager, so windows get frames;
# "atspi" first starts a D-Bus session, in which the accessibility bus and its
# registry start on demand.
set -eu
case "${1:-}" in
atspi)
  shift
  exec dbus-run-session -- "$@"
  ;;
openbox)
  shift
  openbox >/dev/null 2>&1 &
  wm=$!
  # A window mapped before openbox runs is framed once it does; the window
  # tests wait for the frame either way.
  sleep 1
  status=0
  "$@" || status=$?
  kill "$wm" 2>/dev/null || true
  exit "$status"
  ;;
esac
exec "$@"
