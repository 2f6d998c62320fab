#include "window_setup.h"

#include "shown_text.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QResource>
#include <QSettings>
#include <QStringList>
#include <QThreadPool>
#include <QWidget>

#ifdef _WIN32
#include "system_api_windows.h"
#elif defined(DECKEDIT_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace editor {

void setUpProgram()
{
    // Ties the window to the installed deckedit.desktop, whose icon a
    // Wayland shell shows.
    QGuiApplication::setDesktopFileName(QStringLiteral("deckedit"));
    // The raster engine splits a tall gradient fill (a scroll bar's groove)
    // over every core of the global pool; starting a thread for each costs
    // the program far more than the few hundred lines they fill. One
    // worker does them, and nothing else here uses the pool.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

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

QSettings userSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("deckedit"),
                     QStringLiteral("deckedit"));
}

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

namespace {

#if defined(DECKEDIT_HAVE_XCB) && !defined(_WIN32)
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}
#endif

// Puts an empty title on the native window, over the program's name.
void clearNativeTitle(QWidget* window)
{
    if (!window->testAttribute(Qt::WA_WState_Created))
        return;
#ifdef _WIN32
    SetWindowTextW(reinterpret_cast<HWND>(window->winId()), L"");
#elif defined(DECKEDIT_HAVE_XCB)
    // Other platforms, offscreen among them, may answer for X11 without a
    // connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr || QGuiApplication::platformName() != u"xcb")
        return;
    xcb_connection_t* connection = x11->connection();
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t name = internAtom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = internAtom(connection, "UTF8_STRING");
    if (name != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, name, utf8, 8, 0, "");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(connection);
#endif
}

// Qt hands the title to the window system when the native window is made
// and on every change; an empty one is cleared again after each.
class EmptyTitleKeeper : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::WinIdChange:
        case QEvent::WindowTitleChange:
        case QEvent::Show: {
            auto* window = static_cast<QWidget*>(watched);
            if (window->windowTitle().isEmpty())
                clearNativeTitle(window);
            break;
        }
        default:
            break;
        }
        return false;
    }
};

} // namespace

QString shownTitle(const QString& text)
{
    return cutText(text, MaxShownTitle);
}

QString literalTitle(const QString& text)
{
    QString title = shownTitle(text);
    return title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

void setLiteralTitle(QWidget* window, const QString& text)
{
    const QString keeperName = QStringLiteral("emptyTitleKeeper");
    if (window->findChild<QObject*>(keeperName, Qt::FindDirectChildrenOnly) == nullptr) {
        auto* keeper = new EmptyTitleKeeper(window);
        keeper->setObjectName(keeperName);
        window->installEventFilter(keeper);
    }
    window->setWindowTitle(literalTitle(text));
    if (text.isEmpty())
        clearNativeTitle(window);
}

QIcon programIcon()
{
    // The sizes the window system picks from; the installed icons and
    // deckedit.ico are made from the same drawing (scripts/make-icons.sh).
    // The window carries them as plain pixels, stored so: X11 takes every
    // size as the window is made, and decoding four images would cost the
    // start-up more than all of the grid's first paint.
    QIcon icon;
    for (int size : {16, 32, 48, 256}) {
        const QResource pixels(QStringLiteral(":/icons/deckedit-%1.rgba").arg(size));
        const QByteArray bytes = pixels.uncompressedData();
        if (bytes.size() != qsizetype(size) * size * 4)
            continue;
        const QImage image(reinterpret_cast<const uchar*>(bytes.constData()), size, size, size * 4,
                           QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace editor
