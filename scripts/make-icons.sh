#!/usr/bin/env bash
# Draws the program's icons from editor/icons/deckedit.svg: the PNG sizes
# that Linux installs, the pixels the window carries, and editor/windows/deckedit.ico
# (16, 32, 48 and 256 pixels). Run after changing the drawing; its output is
# kept in the repository, so a build needs neither tool.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-missing.sh librsvg2-bin imagemagick python3
icons=editor/icons
for size in 16 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$icons/deckedit.svg" -o "$icons/deckedit-$size.png"
done
# The window's sizes as their pixels in the form a pixmap holds them, so that
# the program shows them where they are stored: 32-bit ARGB, little-endian
# (bytes B, G, R, A), premultiplied with Qt's rounding.
premultiply='
import sys
rgba = sys.stdin.buffer.read()
out = bytearray(len(rgba))
for i in range(0, len(rgba), 4):
    r, g, b, a = rgba[i:i + 4]
    def times(c):
        t = c * a
        return (t + (t >> 8) + 0x80) >> 8
    out[i:i + 4] = bytes((times(b), times(g), times(r), a))
sys.stdout.buffer.write(out)'
for size in 16 32 48 256; do
  /usr/bin/convert "$icons/deckedit-$size.png" -depth 8 RGBA:- | python3 -c "$premultiply" >"$icons/deckedit-$size.bgra"
done
# ImageMagick stores the 256-pixel image as PNG, the small ones as bitmaps.
/usr/bin/convert "$icons"/deckedit-{16,32,48,256}.png editor/windows/deckedit.ico
