#!/usr/bin/python3
"""Listens on the accessibility bus while a program runs, as a screen reader
does, and checks that the events it must send arrived.

Usage: atspi_events.py EXPECTED_JSON PROGRAM [ARGS...]

EXPECTED_JSON maps an event type ("object:property-change:accessible-name")
to the names its source must have had, each at least once; a type listed
with "last:" before it must have had that name on its last event. A value
change is heard as "name: value", a focus as "name (description)" where the
source has a description. "tree:popup menu" lists entries that a popup menu
must have held while a walk down from the desktop found it, as a screen
reader's review of the windows does.
"""
import json
import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

expected = json.loads(sys.argv[1])
program = sys.argv[2:]
seen = {}
# Description changes too, as a screen reader listens for them: the bus's
# cache of a description is kept fresh by them, and the program sends them
# only to a listener.
types = sorted({kind.split("last:", 1)[-1] for kind in expected if not kind.startswith("tree:")}
               | {"object:property-change:accessible-description"})


def heard(event):
    try:
        if event.type.startswith("object:state-changed:") and event.detail1 != 1:
            return
        name = event.source.name
        if event.type == "object:property-change:accessible-value":
            name = "%s: %d" % (name, event.source.queryValue().currentValue)
        elif event.type == "object:state-changed:focused" and event.source.description:
            name = "%s (%s)" % (name, event.source.description)
    except Exception:  # the source may be gone already
        return
    seen.setdefault(event.type, []).append(name)


def popup_menus(node, depth):
    """The popup menus among the windows and their children, as reached
    from the desktop."""
    if depth > 2:
        return []
    found = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        if child.getRoleName() == "popup menu":
            found.append(child)
        elif child.getRoleName() != "table":
            found += popup_menus(child, depth + 1)
    return found


def walk():
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)):
            for menu in popup_menus(app, 0) if app is not None else []:
                entries = seen.setdefault("tree:popup menu", [])
                for entry in (menu.getChildAtIndex(i) for i in range(menu.childCount)):
                    if entry is not None and entry.name and entry.name not in entries:
                        entries.append(entry.name)
    except Exception:  # a window may close while it is walked
        pass
    return True


pyatspi.Registry.registerEventListener(heard, *types)
environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   DECKEDIT_ATSPI_LISTENER="1")
child = subprocess.Popen(program, env=environment)


def ended():
    if child.poll() is None:
        return True
    pyatspi.Registry.stop()
    return False


def too_long():
    child.kill()
    pyatspi.Registry.stop()
    return False


GLib.timeout_add(100, ended)
if any(kind.startswith("tree:") for kind in expected):
    GLib.timeout_add(250, walk)
GLib.timeout_add(60000, too_long)
pyatspi.Registry.start()
child.wait()

failures = []
if child.returncode != 0:
    failures.append("the program ended with %d" % child.returncode)
passed = 0
for kind, names in expected.items():
    last = kind.startswith("last:")
    got = seen.get(kind.split("last:", 1)[-1], [])
    missing = [name for name in names if ((got[-1:] != [name]) if last else (name not in got))]
    if missing:
        failures.append("%s: %r not among %r" % (kind, missing, got[-8:]))
    else:
        passed += 1
for failure in failures:
    print("FAIL:", failure)
print("%d passed, %d failed" % (passed, len(failures)))
sys.exit(1 if failures else 0)
