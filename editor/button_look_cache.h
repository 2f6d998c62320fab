#pragma once

#include <QFont>
#include <QHash>
#include <QPixmapCache>
#include <QRgb>
#include <QSize>
#include <QString>

class QColor;
class QPainter;
class QStyleOptionButton;
class QWidget;

// Paints a button's look over a plain background as the style draws it:
// option.rect is where, widget what the style may consult.
using PaintButtonLook = void (*)(QPainter& painter, const QStyleOptionButton& option, const QWidget* widget);

// The grid's buttons show few distinct looks among many buttons, so each
// look (caption, state, size, device pixel ratio, style, palette, font and
// the background under it) is drawn once into a pixmap kept in
// QPixmapCache, as the styles keep their own pieces, and copied from there.
// The pixmap is opaque, drawn over the same background the button sits on,
// so a copy is pixel for pixel what drawing in place gives.
class ButtonLookCache {
public:
    ButtonLookCache() = default;
    ButtonLookCache(const ButtonLookCache&) = delete;
    ButtonLookCache& operator=(const ButtonLookCache&) = delete;
    ~ButtonLookCache();

    // Paints option's look at option.rect over background, which must cover
    // option.rect where the painter has already painted. Where the painter's
    // device pixels do not fall on whole pixels of the look, or the
    // background is not opaque, the look is drawn in place instead.
    void paint(QPainter& painter, const QStyleOptionButton& option, const QColor& background,
               const QWidget* widget, PaintButtonLook paintLook);

    // What tells one look from another among those of the same style,
    // palette, font, scale and resolution.
    struct Look {
        QString caption;
        quint32 state = 0;
        quint32 features = 0;
        int direction = 0;
        QSize size;
        QRgb background = 0;

        bool operator==(const Look& o) const
        {
            return caption == o.caption && state == o.state && features == o.features &&
                   direction == o.direction && size == o.size && background == o.background;
        }
    };

private:
    // Forgets the looks drawn when style, palette, font, scale or resolution
    // differ from those they were drawn for.
    void keepFor(const QPainter& painter, const QStyleOptionButton& option, const QWidget* widget, int scale,
                 int dpi);
    void forgetLooks();

    QHash<Look, QPixmapCache::Key> looks_;
    QString styleName_;
    qint64 palette_ = 0;
    int scale_ = 0;
    int dpi_ = 0;
    QFont font_;
};

size_t qHash(const ButtonLookCache::Look& look, size_t seed = 0) noexcept;
