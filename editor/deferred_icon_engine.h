#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QSize>
#include <QString>

// An icon of image files, one a size, that reads a file only when a pixmap
// of it is first wanted, where Qt's own engine reads them all as they are
// added. Its sizes are known without reading, so no image is decoded until
// a window system asks for the icon: the offscreen platform never does, X11
// asks for every size as the window is made, Windows for two.
//
// Each file is an icon of its own, made when first wanted; the one that
// answers a request is the one Qt's engine would pick among them all (the
// smallest at least as large, else the largest), so that every pixmap is
// what an icon of all the files gives. The files are all given at the start:
// pixmaps and files added to the icon later are not kept.
class DeferredIconEngine : public QIconEngine {
public:
    struct File {
        QString path;
        QSize size;
    };
    explicit DeferredIconEngine(QList<File> files);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override { return files_.isEmpty(); }
    QIconEngine* clone() const override;

private:
    struct Entry {
        File file;
        QIcon icon;
    };
    // The entry that answers a request of size, its icon not made yet where
    // nothing was read from it; null where there is none.
    Entry* entryFor(const QSize& size);

    QList<Entry> files_;
};
