#pragma once

#include "card_list.h"

#include <QString>

namespace editor {

// Names and titles may be megabytes long; what is shown of them is cut, so
// that laying out, drawing and handing them to the window system costs no
// more than for a short one.
//
// The text cut to limit UTF-16 units with "…" after, where it is longer; a
// character of two units stays whole.
QString cutText(const QString& text, qsizetype limit);

// Far more than a grid cell, the status bar or a tooltip can show.
constexpr qsizetype MaxShownName = 1024;

// An entry of the card list as the window shows it, whole: the title for 0,
// else a row's name. Decoded by the list's own code page, which a card file
// from another system may have.
QString shownEntry(const deck::CardList& cards, int entry);

// A message of the core, or a path in one, as the window shows it: they
// carry bytes of the system code page.
QString shownSystemText(const std::string& bytes);

} // namespace editor
