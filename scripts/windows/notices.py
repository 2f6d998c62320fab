#!/usr/bin/env python3
"""Writes the notices of the third-party code that deckedit.exe links in.

    notices.py QT_SOURCE OUT_DIR

QT_SOURCE is Debian's qt6-base source; each notice is taken from the
qt_attribution.json beside the code and the licence file it names. The
MinGW-w64 runtime and uchardet come from the copyright files of the Debian
packages the build links them from. Which pieces are listed is decided by
what the linked exe holds (README, "On Windows").
"""
import json
import pathlib
import re
import sys

# LICENSES/ file: the (folder, attribution id) pairs it holds.
QT_NOTICES = {
    "FreeType.txt": [("src/3rdparty/freetype", "freetype"), ("src/3rdparty/freetype", "freetype-zlib"),
                     ("src/3rdparty/freetype", "freetype-bdf"), ("src/3rdparty/freetype", "freetype-pcf"),
                     ("src/gui/painting", "grayraster")],
    "HarfBuzz.txt": [("src/3rdparty/harfbuzz-ng", "harfbuzz-ng")],
    "libpng.txt": [("src/3rdparty/libpng", "libpng")],
    "zlib.txt": [("src/3rdparty/zlib", "zlib")],
    "double-conversion.txt": [("src/3rdparty/double-conversion", "doubleconversion")],
    "Unicode.txt": [("src/corelib/text", "unicode-character-database"), ("src/corelib/text", "unicode-cldr")],
    "SipHash.txt": [("src/corelib/tools", "siphash")],
    "easing.txt": [("src/3rdparty/easing", "easing")],
    "Qt-image-scaling.txt": [("src/gui/painting", "smooth-scaling-algorithm")],
    "X-Consortium-QRegion.txt": [("src/gui/painting", "xserverhelper")],
    "TinyCBOR.txt": [("src/3rdparty/tinycbor", "tinycbor")],
    "webgradients.txt": [("util/gradientgen", "webgradients")],
    # QCryptographicHash's algorithms.
    "hash-algorithms.txt": [("src/3rdparty/md4", "md4"), ("src/3rdparty/md5", "md5"), ("src/3rdparty/sha1", "sha1"),
                            ("src/3rdparty/sha3", "sha3_endian"), ("src/3rdparty/sha3", "sha3_keccak"),
                            ("src/3rdparty/blake2", "blake2"), ("src/3rdparty/rfc6234", "rfc6234")],
}
# FreeType's own licence text, which its LICENSE.txt only points to.
EXTRA_FILES = {"freetype": ["docs/FTL.TXT"]}

HOST_NOTICES = {
    "MinGW-w64-runtime.txt": ("The MinGW-w64 runtime (C runtime start-up code and winpthreads), linked statically",
                              ["/usr/share/doc/mingw-w64-x86-64-dev/copyright"]),
    "uchardet.txt": ("uchardet, the character set detector, linked statically; used under the LGPL-2.1 or later "
                     "(it is MPL-1.1 or GPL-2+ or LGPL-2.1+)",
                     ["/usr/share/doc/libuchardet0/copyright"]),
    "Qt-translations.txt": ("Qt's own translations of its texts (qtbase_*.qm, such as the message boxes' buttons), "
                            "built into the program beside its own translations",
                            ["/usr/share/doc/qt6-translations-l10n/copyright"]),
}


def gcc_runtime_exception():
    """libstdc++ and libgcc: GPL-3.0 with the GCC Runtime Library Exception."""
    text = pathlib.Path("/usr/share/doc/gcc-mingw-w64-base/copyright").read_text()
    start = text.index("GCC RUNTIME LIBRARY EXCEPTION")
    # It ends with its section 2, before the next two blank lines.
    end = text.index("\n\n\n", text.index("2. No Weakening of GCC Copyleft.", start))
    body = text[start:end].rstrip() + "\n"
    return ("libstdc++ and libgcc (GCC's runtime, linked statically) are under the GPL-3.0 (GPL-3.0-only.txt)\n"
            "with the GCC Runtime Library Exception, version 3.1, which lets a program compiled by GCC be\n"
            "conveyed under terms of its own choice:\n\n" + body)


def attribution(source, folder, wanted):
    entries = json.loads((source / folder / "qt_attribution.json").read_text(), strict=False)
    entries = entries if isinstance(entries, list) else [entries]
    for entry in entries:
        if entry.get("Id") == wanted:
            return entry
    raise SystemExit(f"notices: no {wanted} in {folder}/qt_attribution.json")


def qt_notice(source, folder, entry):
    lines = [f"{entry['Name']} ({entry['Id']}), in Qt's {folder}", entry.get("QtUsage", "").strip()]
    if entry.get("Version"):
        lines.append(f"Version: {entry['Version']}")
    lines.append(f"Copyright: {entry.get('Copyright', '').strip()}")
    lines.append(f"License: {entry['License']}")
    text = "\n".join(lines) + "\n"
    files = [entry["LicenseFile"]] if entry.get("LicenseFile") else []
    files += EXTRA_FILES.get(entry["Id"], [])
    for name in files:
        text += "\n" + (source / folder / name).read_text(errors="replace")
    return text


def main():
    source, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    rule = "\n" + "-" * 72 + "\n\n"
    for name, parts in QT_NOTICES.items():
        notices = [qt_notice(source, folder, attribution(source, folder, wanted)) for folder, wanted in parts]
        (out / name).write_text(rule.join(notices))
    for name, (title, files) in HOST_NOTICES.items():
        (out / name).write_text(title + "\n\n" + "\n".join(pathlib.Path(f).read_text() for f in files))
    (out / "GCC-runtime-exception.txt").write_text(gcc_runtime_exception())
    for name in ("LGPL-3.0-only.txt", "GPL-3.0-only.txt"):
        (out / name).write_text((source / "LICENSES" / name).read_text())
    # The licence uchardet is taken under.
    (out / "LGPL-2.1-or-later.txt").write_text(pathlib.Path("/usr/share/common-licenses/LGPL-2.1").read_text())


if __name__ == "__main__":
    main()
