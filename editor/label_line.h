#pragma once

class QString;

namespace editor {

// The flags a label lays out one line of its text with (no margin, no
// indent), for text drawn to look as a label shows it.
int labelLineFlags(const QString& text);

} // namespace editor
