#include "zoom.h"

#include "grid_geometry.h"
#include "window_setup.h"

#include <QSettings>

#include <algorithm>
#include <iterator>

namespace editor {

namespace {

const QString ZoomKey = QStringLiteral("window/zoom");

} // namespace

int zoomedIn(int percent)
{
    const auto* next = std::upper_bound(std::begin(ZoomSteps), std::end(ZoomSteps), percent);
    return next == std::end(ZoomSteps) ? ZoomSteps[std::size(ZoomSteps) - 1] : *next;
}

int zoomedOut(int percent)
{
    const auto* at = std::lower_bound(std::begin(ZoomSteps), std::end(ZoomSteps), percent);
    return at == std::begin(ZoomSteps) ? ZoomSteps[0] : *(at - 1);
}

int savedZoom()
{
    bool read = false;
    const int percent = userSettings().value(ZoomKey).toInt(&read);
    return read && std::find(std::begin(ZoomSteps), std::end(ZoomSteps), percent) != std::end(ZoomSteps)
               ? percent
               : UnzoomedPercent;
}

void saveZoom(int percent)
{
    QSettings settings = userSettings();
    if (percent == UnzoomedPercent)
        settings.remove(ZoomKey);
    else
        settings.setValue(ZoomKey, percent);
}

QFont zoomedFont(const QFont& font, int percent)
{
    if (percent == UnzoomedPercent)
        return font;
    QFont zoomed = font;
    if (font.pixelSize() > 0)
        zoomed.setPixelSize(grid::zoomedBy(percent, font.pixelSize()));
    else
        zoomed.setPointSizeF(font.pointSizeF() * percent / 100);
    return zoomed;
}

} // namespace editor
