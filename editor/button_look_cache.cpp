#include "button_look_cache.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>
#include <utility>

namespace {

// The painter's scale from logical to device pixels where it is a whole
// number and the logical origin falls on a device pixel; 0 otherwise.
int wholePixelScale(const QPainter& painter)
{
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() != device.m22())
        return 0;
    const qreal scale = device.m11();
    const bool whole = scale >= 1 && scale == std::round(scale) && device.dx() == std::round(device.dx()) &&
                       device.dy() == std::round(device.dy());
    return whole ? int(scale) : 0;
}

} // namespace

size_t qHash(const ButtonLookCache::Look& look, size_t seed) noexcept
{
    return qHashMulti(seed, look.caption, look.state, look.features, look.direction, look.size.width(),
                      look.size.height(), look.background);
}

ButtonLookCache::~ButtonLookCache()
{
    forgetLooks();
}

void ButtonLookCache::forgetLooks()
{
    for (const QPixmapCache::Key& key : std::as_const(looks_))
        QPixmapCache::remove(key);
    looks_.clear();
}

void ButtonLookCache::keepFor(const QPainter& painter, const QStyleOptionButton& option,
                              const QWidget* widget, int scale, int dpi)
{
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    const QString styleName = style->name();
    const qint64 palette = option.palette.cacheKey();
    if (scale == scale_ && dpi == dpi_ && palette == palette_ && styleName == styleName_ &&
        painter.font() == font_)
        return;
    forgetLooks();
    styleName_ = styleName;
    palette_ = palette;
    scale_ = scale;
    dpi_ = dpi;
    font_ = painter.font();
}

void ButtonLookCache::paint(QPainter& painter, const QStyleOptionButton& option, const QColor& background,
                            const QWidget* widget, PaintButtonLook paintLook)
{
    const int scale = wholePixelScale(painter);
    if (scale == 0 || background.alpha() != 255 || option.rect.isEmpty()) {
        paintLook(painter, option, widget);
        return;
    }
    // A point size is as many pixels as the device's resolution makes it.
    const int dpi = painter.device()->logicalDpiY();
    keepFor(painter, option, widget, scale, dpi);

    const Look look{option.text,           quint32(option.state), quint32(option.features),
                    int(option.direction), option.rect.size(),    background.rgba()};
    QPixmapCache::Key& key = looks_[look];
    QPixmap drawn;
    if (!QPixmapCache::find(key, &drawn)) {
        drawn = QPixmap(option.rect.size() * scale);
        if (drawn.logicalDpiY() != dpi) {
            // A pixmap would size the caption's font for another screen.
            looks_.remove(look);
            paintLook(painter, option, widget);
            return;
        }
        drawn.setDevicePixelRatio(scale);
        drawn.fill(background);
        QPainter onLook(&drawn);
        // As the painter in place would draw: its font, hints and direction.
        onLook.setFont(painter.font());
        onLook.setRenderHints(painter.renderHints());
        onLook.setLayoutDirection(painter.layoutDirection());
        QStyleOptionButton atOrigin = option;
        atOrigin.rect.moveTopLeft(QPoint(0, 0));
        paintLook(onLook, atOrigin, widget);
        onLook.end();
        key = QPixmapCache::insert(drawn);
    }
    painter.drawPixmap(option.rect.topLeft(), drawn);
}
