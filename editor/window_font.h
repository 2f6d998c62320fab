#pragma once

#include <QFont>

namespace editor {

// Tahoma 8 pt: the system's, or else the copy Wine's fonts bring, loaded for
// this program alone. Without either, a sans serif whose 11-pixel characters
// keep each row within its 15-pixel pitch.
QFont windowFont();

} // namespace editor
