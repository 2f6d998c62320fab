#include "look_cache.h"

#include <QApplication>
#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <utility>

namespace editor {

int labelLineFlags(const QString& text)
{
    return int(Qt::AlignLeft | Qt::AlignVCenter) |
           (text.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
}

} // namespace editor

void TextLine::lay(const QString& text, const QFont& font, const QPaintDevice* device)
{
    const int dpi = device != nullptr ? device->logicalDpiY() : 0;
    if (tried_ && text == text_ && font == font_ && dpi == dpi_)
        return;
    tried_ = true;
    text_ = text;
    font_ = font;
    dpi_ = dpi;
    layout_.reset();
    const bool plain = !text.isEmpty() && !text.isRightToLeft() && !font.underline() && !font.overline() &&
                       !font.strikeOut() && std::none_of(text.begin(), text.end(), [](QChar c) {
                           return c == u'\n' || c == u'\r' || c == u'\t' || c == u'\x9c' ||
                                  c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
                       });
    if (!plain)
        return;
    // As a painter lays a line out: left to right, as wide as it runs.
    auto layout = std::make_shared<QTextLayout>(text, font, device);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine only = layout->createLine();
    only.setLineWidth(0x01000000);
    only.setPosition(QPointF(0, 0));
    layout->endLayout();
    layout_ = std::move(layout);
}

qreal TextLine::width() const
{
    return layout_ != nullptr ? layout_->lineAt(0).naturalTextWidth() : 0;
}

QSize TextLine::size() const
{
    if (layout_ == nullptr)
        return QSize();
    const QTextLine only = layout_->lineAt(0);
    return QSize(qCeil(only.naturalTextWidth()), qCeil(only.ascent() + only.descent()));
}

void TextLine::draw(QPainter& painter, const QRect& place, Qt::Alignment alignment) const
{
    if (layout_ == nullptr)
        return;
    const QTextLine only = layout_->lineAt(0);
    const qreal height = only.ascent() + only.descent();
    const qreal width = only.naturalTextWidth();
    qreal down = 0;
    if (alignment & Qt::AlignBottom)
        down = place.height() - height;
    else if (alignment & Qt::AlignVCenter)
        down = (place.height() - height) / 2;
    const bool centred = alignment & Qt::AlignHCenter;
    const QRectF bounds(place.x() + (centred ? (place.width() - width) / 2 : 0), place.y() + down, width,
                        height);
    const bool clipped = !QRectF(place).contains(bounds);
    if (clipped) {
        painter.save();
        painter.setClipRect(place, Qt::IntersectClip);
    }
    const qreal across = centred ? (place.width() - only.horizontalAdvance()) / 2 : 0;
    only.draw(&painter, QPointF(place.x() + across, place.y() + down));
    if (clipped)
        painter.restore();
}

LineLabel::LineLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

QSize LineLabel::sizeHint() const
{
    if (!measured_.isValid() || measuredText_ != text() || measuredFont_ != font()) {
        line_.lay(text(), font(), this);
        QSize text = line_.size();
        if (!line_.isLaidOut()) {
            // As a label measures its text: within 2000 pixels square, and
            // without centring, whose halving could round.
            const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()) &
                                  ~(Qt::AlignVCenter | Qt::AlignHCenter));
            text = fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), flags, QLabel::text()).size();
        }
        const QMargins margins = contentsMargins();
        const int around = 2 * margin();
        measured_ = (text + QSize(around + margins.left() + margins.right(),
                                  around + margins.top() + margins.bottom()))
                        .expandedTo(minimumSize());
        measuredText_ = QLabel::text();
        measuredFont_ = font();
    }
    return measured_;
}

QSize LineLabel::minimumSizeHint() const
{
    // One line, which no width shortens.
    return sizeHint();
}

bool LineLabel::drawsPlainLine() const
{
    const Qt::Alignment across =
        QStyle::visualAlignment(Qt::LeftToRight, alignment()) & Qt::AlignHorizontal_Mask;
    return isEnabled() && frameWidth() == 0 && indent() <= 0 && buddy() == nullptr &&
           textFormat() == Qt::PlainText && (textInteractionFlags() & ~Qt::LinksAccessibleByMouse) == 0 &&
           !testAttribute(Qt::WA_StyleSheet) &&
           (across == (Qt::AlignLeft | Qt::AlignAbsolute) || across == Qt::AlignHCenter);
}

void LineLabel::paintEvent(QPaintEvent* event)
{
    const bool plain = drawsPlainLine();
    if (plain)
        line_.lay(text(), font(), this);
    if (!plain || !line_.isLaidOut()) {
        QLabel::paintEvent(event);
        return;
    }
    // As a label draws its text: within its contents less the margin, in
    // its palette's colour for its state.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    line_.draw(painter, contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin())),
               alignment());
}

namespace {

// Room drawn around a piece and checked to stay untouched: whatever drawing
// the piece reaches beyond it meets those pixels first.
constexpr int Margin = 2;

// Whether a painter's scale or offset is a whole number (within what any
// screen could need, beyond which none is taken for one).
bool isWhole(qreal value)
{
    return value > -1e9 && value < 1e9 && value == qreal(qint64(value));
}

// The painter's scale from logical to device pixels where it is a whole
// number and the logical origin falls on a device pixel; 0 otherwise.
int wholePixelScale(const QPainter& painter)
{
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() != device.m22())
        return 0;
    const qreal scale = device.m11();
    const bool whole = scale >= 1 && isWhole(scale) && isWhole(device.dx()) && isWhole(device.dy());
    return whole ? int(scale) : 0;
}

// Whether every pixel within width of the image's edge is still the opaque
// background, read a line at a time: only the ring, as a piece may be long.
bool ringUntouched(const QImage& image, int width, QRgb background)
{
    // Each of these holds an opaque pixel as the very word of its colour.
    const bool direct = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32 ||
                        image.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage words = direct ? image : image.convertToFormat(QImage::Format_ARGB32);
    const int w = words.width();
    const int h = words.height();
    const auto untouched = [&](const QRgb* line, int from, int to) {
        return std::all_of(line + from, line + to, [&](QRgb pixel) { return pixel == background; });
    };
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(words.constScanLine(y));
        const bool edgeLine = y < width || y >= h - width;
        if (edgeLine ? !untouched(line, 0, w)
                     : !untouched(line, 0, std::min(width, w)) || !untouched(line, std::max(0, w - width), w))
            return false;
    }
    return true;
}

// The piece drawn over background as the painter would draw it at place,
// with its device pixels per logical one; null where a copy of it could
// differ from drawing in place.
QPixmap drawPiece(const QPainter& painter, const QRect& place, const QColor& background, int scale, int dpi,
                  const PieceCache::Draw& draw)
{
    QPixmap drawn((place.size() + QSize(2 * Margin, 2 * Margin)) * scale);
    // A pixmap would size the piece's text for another screen.
    if (drawn.logicalDpiY() != dpi)
        return {};
    drawn.setDevicePixelRatio(scale);
    drawn.fill(background);
    QPainter onPiece(&drawn);
    // As the painter in place would draw: its font, pens, hints and
    // direction, and place where it is, so that text falls on the same
    // fractions of a pixel.
    onPiece.setFont(painter.font());
    onPiece.setPen(painter.pen());
    onPiece.setBrush(painter.brush());
    onPiece.setBackground(painter.background());
    onPiece.setBackgroundMode(painter.backgroundMode());
    onPiece.setRenderHints(painter.renderHints());
    onPiece.setLayoutDirection(painter.layoutDirection());
    onPiece.translate(QPoint(Margin, Margin) - place.topLeft());
    draw(onPiece, place);
    onPiece.end();
    if (!ringUntouched(drawn.toImage(), Margin * scale, background.rgba()))
        return {};
    QPixmap piece = drawn.copy(QRect(QPoint(Margin, Margin) * scale, place.size() * scale));
    piece.setDevicePixelRatio(scale);
    return piece;
}

} // namespace

size_t qHash(const PieceCache::Key& key, size_t seed) noexcept
{
    return qHashMulti(seed, key.text, key.state, key.options, key.colour, key.size.width(), key.size.height(),
                      key.background);
}

PieceCache::~PieceCache()
{
    forgetPieces();
}

void PieceCache::forgetPieces()
{
    for (const Piece& piece : std::as_const(pieces_))
        QPixmapCache::remove(piece.pixmap);
    pieces_.clear();
}

void PieceCache::keepFor(const QPainter& painter, const QStyle* style, qint64 palette, int scale, int dpi)
{
    const QString styleName = style->name();
    if (scale == scale_ && dpi == dpi_ && palette == palette_ && styleName == styleName_ &&
        painter.font() == font_)
        return;
    forgetPieces();
    styleName_ = styleName;
    palette_ = palette;
    scale_ = scale;
    dpi_ = dpi;
    font_ = painter.font();
}

void PieceCache::paint(QPainter& painter, const QRect& place, const QColor& background, Key key,
                       const QStyle* style, qint64 palette, const Draw& draw)
{
    const int scale = wholePixelScale(painter);
    if (scale == 0 || background.alpha() != 255 || place.isEmpty() || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
        draw(painter, place);
        return;
    }
    // A point size is as many pixels as the device's resolution makes it.
    const int dpi = painter.device()->logicalDpiY();
    keepFor(painter, style, palette, scale, dpi);

    key.size = place.size();
    key.background = background.rgba();
    Piece& piece = pieces_[key];
    QPixmap drawn;
    if (!piece.inPlace && !QPixmapCache::find(piece.pixmap, &drawn)) {
        drawn = drawPiece(painter, place, background, scale, dpi, draw);
        if (drawn.isNull())
            piece.inPlace = true;
        else
            piece.pixmap = QPixmapCache::insert(drawn);
    }
    if (piece.inPlace)
        draw(painter, place);
    else
        painter.drawPixmap(place.topLeft(), drawn);
}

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
                     const QString shown = onLine.fontMetrics().elidedText(text, Qt::ElideRight, at.width());
                     style->drawItemText(&onLine, at, editor::labelLineFlags(shown), colours, enabled, shown,
                                         QPalette::WindowText);
                 });
}
