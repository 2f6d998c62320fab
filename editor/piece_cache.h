#pragma once

#include <QFont>
#include <QHash>
#include <QPixmapCache>
#include <QRgb>
#include <QSize>
#include <QString>

#include <functional>

class QColor;
class QPainter;
class QRect;
class QStyle;

// Small pieces of a painted widget that recur many times among few distinct
// looks (a grid button, a count) drawn once each into a pixmap kept in
// QPixmapCache, as the styles keep their own pieces, and copied from there.
// A piece is drawn over the opaque colour it sits on, with the painter's
// own state, so a copy is pixel for pixel what drawing it in place gives.
class PieceCache {
public:
    // What tells one piece from another among those of the same style,
    // palette, font, scale and resolution: the caller's fields, then the
    // size and the background, which paint fills in.
    struct Key {
        QString text;
        quint32 state = 0;
        quint32 options = 0;
        QRgb colour = 0;
        QSize size;
        QRgb background = 0;

        bool operator==(const Key& o) const
        {
            return text == o.text && state == o.state && options == o.options && colour == o.colour &&
                   size == o.size && background == o.background;
        }
    };
    // Draws a piece into place on painter.
    using Draw = std::function<void(QPainter& painter, const QRect& place)>;

    PieceCache() = default;
    PieceCache(const PieceCache&) = delete;
    PieceCache& operator=(const PieceCache&) = delete;
    ~PieceCache();

    // Paints the piece key names at place over background, which must cover
    // place where the painter has already painted; style and palette (its
    // cache key) are those the piece is drawn with. The piece is drawn in
    // place instead where a copy could differ: the painter's device pixels
    // do not fall on whole pixels of the piece, the background is not
    // opaque, the painter blends, or drawing the piece reaches beyond place.
    void paint(QPainter& painter, const QRect& place, const QColor& background, Key key, const QStyle* style,
               qint64 palette, const Draw& draw);

private:
    struct Piece {
        QPixmapCache::Key pixmap;
        // Drawn each time: a copy would differ.
        bool inPlace = false;
    };

    // Forgets the pieces drawn when style, palette, font, scale or
    // resolution differ from those they were drawn for.
    void keepFor(const QPainter& painter, const QStyle* style, qint64 palette, int scale, int dpi);
    void forgetPieces();

    QHash<Key, Piece> pieces_;
    QString styleName_;
    qint64 palette_ = 0;
    int scale_ = 0;
    int dpi_ = 0;
    QFont font_;
};

size_t qHash(const PieceCache::Key& key, size_t seed = 0) noexcept;
