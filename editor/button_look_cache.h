#pragma once

#include "piece_cache.h"

class QColor;
class QPainter;
class QStyleOptionButton;
class QWidget;

// Paints a button's look over a plain background as the style draws it:
// option.rect is where, widget what the style may consult.
using PaintButtonLook = void (*)(QPainter& painter, const QStyleOptionButton& option, const QWidget* widget);

// The grid's buttons show few distinct looks among many buttons, so each
// look (caption, state, size, device pixel ratio, style, palette, font and
// the background under it) is drawn once and copied (see PieceCache).
class ButtonLookCache {
public:
    // Paints option's look at option.rect over background, which must cover
    // option.rect where the painter has already painted. Where a copy could
    // differ, the look is drawn in place instead.
    void paint(QPainter& painter, const QStyleOptionButton& option, const QColor& background,
               const QWidget* widget, PaintButtonLook paintLook);

private:
    PieceCache looks_;
};
