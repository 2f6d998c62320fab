#pragma once

#include "piece_cache.h"

class QColor;
class QPainter;
class QPalette;
class QRect;
class QString;
class QWidget;

// Lines of text shown as a label shows them, cut with "…" to their room,
// over an opaque background. The grid's counts are many and show few
// distinct texts ("0" above all), so each distinct line (text, colours,
// room, background, style, palette, font, scale) is drawn once and copied
// (see PieceCache).
class TextLookCache {
public:
    // Paints text as a label filling place shows it, cut to place's width
    // as widget's font cuts it, over background, which must cover place
    // where the painter has already painted. colours is widget's palette,
    // but for its WindowText colour; the painter paints on widget.
    void paint(QPainter& painter, const QRect& place, const QString& text, const QPalette& colours,
               bool enabled, const QColor& background, const QWidget* widget);

private:
    PieceCache lines_;
};
