#include "window_font.h"

#include <QFontDatabase>
#include <QStringList>

namespace editor {

namespace {

const QString Tahoma = QStringLiteral("Tahoma");
// Debian's fonts-wine installs it here.
const QString WineTahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");

// The family to use, found once per program: the font database is the same
// for every window and a font file is loaded only once.
QString tahomaFamily()
{
    static const QString family = [] {
        // Looked up by name alone: listing every family would cost a string
        // for each, and matching a font could pick a substitute instead.
        if (!QFontDatabase::styles(Tahoma).isEmpty())
            return Tahoma;
        const int loaded = QFontDatabase::addApplicationFont(WineTahoma);
        const QStringList families = QFontDatabase::applicationFontFamilies(loaded);
        return families.isEmpty() ? QString() : families.first();
    }();
    return family;
}

} // namespace

QFont windowFont()
{
    const QString family = tahomaFamily();
    if (!family.isEmpty())
        return QFont(family, 8);
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

} // namespace editor
