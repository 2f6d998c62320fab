#pragma once

// The window's looks drawn once and copied: the pieces, the buttons' looks
// and the counts' lines drawn over their background; and a line of text laid
// out once, to be measured and drawn, with the label of one line drawn so.

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QPixmapCache>
#include <QRgb>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

class QColor;
class QPainter;
class QPalette;
class QRect;
class QString;
class QStyle;
class QStyleOptionButton;
class QPaintDevice;
class QTextLayout;
class QWidget;

namespace editor {

// The flags a label lays out one line of its text with (no margin, no
// indent), for text drawn to look as a label shows it.
int labelLineFlags(const QString& text);

} // namespace editor

// One line of plain text laid out once, in a font on a paint device, then
// measured and drawn as a painter's drawText(rect, flags, text) measures and
// draws it, which lays the text out again each time. Copies share the
// layout.
class TextLine {
public:
    // Lays the text out where it, the font or the device's resolution
    // changed. A text a painter lays out otherwise (empty, right to left,
    // with line breaks or tabs) or a font with lines through or along its
    // text leaves it not laid out.
    void lay(const QString& text, const QFont& font, const QPaintDevice* device);
    bool isLaidOut() const { return layout_ != nullptr; }

    // Its glyphs' advance, as a font's metrics measure a text to elide it;
    // without spaces at the end, which the line leaves out.
    qreal width() const;
    // Its size as a font's metrics bound it, in whole pixels.
    QSize size() const;
    // Draws it in place in the painter's pen, as drawText draws a line
    // aligned so: at the left or centred across, at the top, centred or at
    // the bottom up and down; clipped to place where it runs over.
    void draw(QPainter& painter, const QRect& place, Qt::Alignment alignment) const;

private:
    std::shared_ptr<const QTextLayout> layout_;
    QString text_;
    QFont font_;
    int dpi_ = 0;
    bool tried_ = false; // laid out, or found not plain, for those three
};

// A label of one line of plain text, the size it asks for that of a label
// of the same text and its drawing a label's, from one layout of its text,
// where a label lays its text out three or four times for its size hints
// and again for each paint.
class LineLabel : public QLabel {
public:
    explicit LineLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Whether the label draws its text as a plain label of one line does,
    // in the style's plain colours, so that its line can be drawn as it is.
    bool drawsPlainLine() const;

    mutable TextLine line_;
    // For the text and font it was measured with.
    mutable QString measuredText_;
    mutable QFont measuredFont_;
    mutable QSize measured_;
};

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

// Lines of text shown as a label shows them, cut with "…" to their room,
// over an opaque background. The grid's counts are many and show few
// distinct texts ("0" above all), so each distinct line (text, colours,
// room, background, style, palette, font, scale) is drawn once and copied
// (see PieceCache).
class TextLookCache {
public:
    // Paints text as a label filling place shows it, cut to place's width
    // as the painter's font cuts it, over background, which must cover place
    // where the painter has already painted. colours is widget's palette,
    // but for its WindowText colour; the painter paints on widget.
    void paint(QPainter& painter, const QRect& place, const QString& text, const QPalette& colours,
               bool enabled, const QColor& background, const QWidget* widget);

private:
    PieceCache lines_;
};
