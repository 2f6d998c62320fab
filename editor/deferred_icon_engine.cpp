#include "deferred_icon_engine.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <utility>

namespace {

qint64 area(const QSize& size)
{
    return qint64(size.width()) * size.height();
}

} // namespace

DeferredIconEngine::DeferredIconEngine(QList<File> files)
{
    for (File& file : files)
        files_.append(Entry{std::move(file), QIcon()});
}

QIconEngine* DeferredIconEngine::clone() const
{
    return new DeferredIconEngine(*this);
}

DeferredIconEngine::Entry* DeferredIconEngine::entryFor(const QSize& size)
{
    const qint64 wanted = area(size);
    Entry* best = nullptr;
    for (Entry& entry : files_) {
        if (best == nullptr) {
            best = &entry;
            continue;
        }
        const qint64 a = area(entry.file.size);
        const qint64 b = area(best->file.size);
        // As Qt's engine weighs two of one scale: the smaller of the two
        // where both are large enough, else the larger; the later on a tie.
        const qint64 kept = std::min(a, b) >= wanted ? std::min(a, b) : std::max(a, b);
        if (kept == a)
            best = &entry;
    }
    return best;
}

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    Entry* entry = entryFor(size);
    if (entry == nullptr)
        return {};
    if (entry->icon.isNull())
        entry->icon.addFile(entry->file.path, entry->file.size);
    // At a device pixel ratio of 1 an icon asks its engine for that size.
    return entry->icon.pixmap(size, 1.0, mode, state);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal)
{
    // Files without a scale in their names are all of scale 1, and Qt's
    // engine then picks by size alone.
    return pixmap(size, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    // The size of the pixmap it gives, in any mode and state: the file's,
    // cut down to fit.
    (void)mode;
    (void)state;
    const Entry* entry = entryFor(size);
    if (entry == nullptr)
        return {};
    QSize actual = entry->file.size;
    if (actual.width() > size.width() || actual.height() > size.height())
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

void DeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    // As Qt's engine paints: the pixmap for the device's pixels, into rect.
    const QPaintDevice* device = painter->device();
    const qreal scale = device != nullptr ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    // The files are added in the normal mode, off.
    QList<QSize> sizes;
    if (mode == QIcon::Normal && state == QIcon::Off)
        for (const Entry& entry : std::as_const(files_))
            sizes.append(entry.file.size);
    return sizes;
}
