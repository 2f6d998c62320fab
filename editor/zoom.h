#pragma once

// The window's zoom, as browsers and spreadsheets have it: steps from 100%
// to 300% that Ctrl+= and Ctrl+- go through and Ctrl+0 leaves, kept in the
// user's settings, never in a character's folder.

#include <QFont>

namespace editor {

constexpr int ZoomSteps[] = {100, 125, 150, 175, 200, 250, 300};
constexpr int UnzoomedPercent = 100;

// The step after or before percent; the last or first one stays.
int zoomedIn(int percent);
int zoomedOut(int percent);

// The zoom the user's settings hold; 100 where they hold none, or a value
// that is no step.
int savedZoom();
void saveZoom(int percent);

// The font at that zoom: its size, in points or in pixels, multiplied.
QFont zoomedFont(const QFont& font, int percent);

} // namespace editor
