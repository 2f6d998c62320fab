#include "button_look_cache.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

void ButtonLookCache::paint(QPainter& painter, const QStyleOptionButton& option, const QColor& background,
                            const QWidget* widget, PaintButtonLook paintLook)
{
    PieceCache::Key look;
    look.text = option.text;
    look.state = quint32(option.state);
    look.options = quint32(option.features) | quint32(option.direction) << 16;
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    looks_.paint(painter, option.rect, background, look, style, option.palette.cacheKey(),
                 [&](QPainter& onLook, const QRect&) { paintLook(onLook, option, widget); });
}
