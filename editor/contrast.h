#pragma once

#include <QColor>

namespace editor {

// As the web's accessibility guidelines measure it: 1 for the same colour,
// 21 for black on white.
double contrastRatio(const QColor& a, const QColor& b);

// Text that reads comfortably (4.5:1) on most backgrounds.
constexpr double ReadableContrast = 4.5;

// The colour itself where it stands out from the background by at least
// that ratio; else moved towards black or white, whichever the background
// is further from, just far enough.
QColor readableOn(const QColor& colour, const QColor& background, double minimum = ReadableContrast);

} // namespace editor
