#!/usr/bin/env python3
"""Checks that every text of the program has its translation.

    check-translations.py [--lupdate LUPDATE --sources FOLDER] TS...

With --lupdate, each .ts file is first brought up to date with the texts
of the sources in FOLDER, in a copy, as `lupdate` would do it: a text new
in the code then shows as untranslated. A text fails the check where its
translation is unfinished or empty, or where it lost an argument (%1,
%2, ... of the source that the translation does not have). Prints one
line per fault and exits 1 where there is any.
"""
import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

ARGUMENT = re.compile(r"%L?(\d+)")


def faults(ts_file):
    """The faults of one .ts file, each a line of text."""
    found = []
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            forms = [] if translation is None else translation.findall("numerusform") or [translation]
            texts = [form.text or "" for form in forms]
            where = f"{ts_file.name}: {context.findtext('name', '')}: \"{source}\""
            if kind == "unfinished" or not texts or any(not text for text in texts):
                found.append(f"{where} has no translation")
                continue
            arguments = set(ARGUMENT.findall(source))
            for text in texts:
                lost = sorted(arguments - set(ARGUMENT.findall(text)), key=int)
                if lost:
                    found.append(f"{where} lost {', '.join('%' + n for n in lost)} in \"{text}\"")
    return found


def updated_copy(ts_file, lupdate, sources, folder):
    """A copy of the .ts file with the sources' texts, as lupdate makes it."""
    copy = pathlib.Path(folder) / ts_file.name
    shutil.copyfile(ts_file, copy)
    subprocess.run([lupdate, "-silent", "-locations", "none", str(sources), "-ts", str(copy)], check=True)
    return copy


def main():
    parser = argparse.ArgumentParser(description="Checks that every text of the program has its translation.")
    parser.add_argument("--lupdate", help="lupdate, to bring each .ts file up to date with the sources first")
    parser.add_argument("--sources", help="the folder of the sources whose texts are translated")
    parser.add_argument("ts_files", nargs="+", type=pathlib.Path)
    options = parser.parse_args()
    found = []
    with tempfile.TemporaryDirectory() as folder:
        for ts_file in options.ts_files:
            checked = updated_copy(ts_file, options.lupdate, options.sources, folder) if options.lupdate else ts_file
            found += faults(checked)
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
