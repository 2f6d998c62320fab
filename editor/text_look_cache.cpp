#include "text_look_cache.h"

#include "label_line.h"

#include <QFontMetrics>
#include <QPalette>
#include <QStyle>
#include <QWidget>

void TextLookCache::paint(QPainter& painter, const QRect& place, const QString& text, const QPalette& colours,
                          bool enabled, const QColor& background, const QWidget* widget)
{
    // The style draws the text colour of the palette's current group, or
    // of its disabled one.
    PieceCache::Key line;
    line.text = text;
    line.state = quint32(enabled) | quint32(colours.currentColorGroup()) << 1;
    line.colour = colours.color(QPalette::WindowText).rgba();
    line.options = colours.color(QPalette::Disabled, QPalette::WindowText).rgba();
    QStyle* style = widget->style();
    lines_.paint(painter, place, background, line, style, widget->palette().cacheKey(),
                 [&](QPainter& onLine, const QRect& at) {
                     const QString shown = widget->fontMetrics().elidedText(text, Qt::ElideRight, at.width());
                     style->drawItemText(&onLine, at, editor::labelLineFlags(shown), colours, enabled, shown,
                                         QPalette::WindowText);
                 });
}
