#!/usr/bin/env python3
"""Sums a GNU ld map file's kept input sections by the archive (or object)
they came from: what of an exe is Qt's, its bundled libraries', the C++
runtime's and the program's own.

    map_sizes.py MAP            by archive
    map_sizes.py MAP --objects  the largest single objects, by archive(object)
"""
import collections
import re
import sys

# " .text  0x0000000140001000  0x1a2b  /path/libQt6Core.a(qstring.cpp.obj)"
LINE = re.compile(r"^ (\.\S+)?\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S+)$")


def owner(path, objects=False):
    archive = re.match(r"(.*?)\((.*)\)$", path)
    name = archive.group(1) if archive else path
    name = name.rsplit("/", 1)[-1]
    if objects:
        return f"{name}({archive.group(2)})" if archive else name
    if not archive and name.endswith(".obj"):
        return "the program's own objects"
    return name


def main():
    objects = "--objects" in sys.argv[2:]
    totals = collections.Counter()
    pending = None
    in_memory_map = False
    for raw in open(sys.argv[1], errors="replace"):
        line = raw.rstrip("\n")
        if line.startswith("Linker script and memory map"):
            in_memory_map = True
            continue
        if not in_memory_map:
            continue
        # A long section name stands on a line of its own; its numbers follow.
        if re.match(r"^ \.\S+$", line):
            pending = line.strip()
            continue
        match = LINE.match(line)
        if match and (match.group(1) or pending):
            section = match.group(1) or pending
            size = int(match.group(3), 16)
            if not section.startswith((".debug", ".stab")) and size:
                totals[owner(match.group(4), objects)] += size
        pending = None
    grand = sum(totals.values())
    for rank, (name, size) in enumerate(totals.most_common()):
        if (objects and rank >= 40) or (not objects and size * 200 < grand):
            break
        print(f"  {size / 1e6:7.2f} MB  {name}")
    print(f"  {grand / 1e6:7.2f} MB  in all (sections kept, no debug information)")


if __name__ == "__main__":
    main()
