#include "window_setup.h"

#include "contrast.h"
#include "language.h"
#include "shown_text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QObject>
#include <QPixmap>
#include <QResource>
#include <QSettings>
#include <QStringList>
#include <QThreadPool>
#include <QToolTip>
#include <QWidget>

#ifdef _WIN32
#include "system_api_windows.h"

#include <knownfolders.h>
#include <shlobj.h>
#elif defined(DECKEDIT_HAVE_XCB)
#include <QLibrary>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <type_traits>
#include <xcb/xcb.h>
#endif

namespace editor {

void setUpProgram(const QString& askedLanguage)
{
    useLanguage(chooseLanguage(askedLanguage, QLocale::system().uiLanguages()));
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

// Where a program finds Tahoma's file when the font database does not name
// it: on Windows the system's font folder, as any Windows program does; on
// Linux where Debian's fonts-wine installs it.
QString tahomaFile()
{
#ifdef _WIN32
    PWSTR folder = nullptr;
    QString file;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Fonts, 0, nullptr, &folder)))
        file = QDir::fromNativeSeparators(QString::fromWCharArray(folder)) + QStringLiteral("/tahoma.ttf");
    CoTaskMemFree(folder);
    return file;
#else
    return QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
#endif
}

// The family to use, found once per program: the font database is the same
// for every window and a font file is loaded only once.
QString tahomaFamily()
{
    static const QString family = [] {
        // Looked up by name alone: listing every family would cost a string
        // for each, and matching a font could pick a substitute instead.
        if (!QFontDatabase::styles(Tahoma).isEmpty())
            return Tahoma;
        const int loaded = QFontDatabase::addApplicationFont(tahomaFile());
        const QStringList families = QFontDatabase::applicationFontFamilies(loaded);
        return families.isEmpty() ? QString() : families.first();
    }();
    return family;
}

// Without Tahoma: the system's user-interface font where it is a sans serif
// the database has, else the first such font of those most systems carry.
// A family the database lacks would be matched by Qt to anything, under
// Wine to a serif with old-style digits; so would a name the database knows
// only as another's substitute, which is why each is taken only where it
// matches a font of its own name.
QString sansSerifFamily()
{
    const QString system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    const QStringList candidates{system,
                                 QStringLiteral("Segoe UI"),
                                 QStringLiteral("Verdana"),
                                 QStringLiteral("Arial"),
                                 QStringLiteral("Liberation Sans"),
                                 QStringLiteral("DejaVu Sans"),
                                 QStringLiteral("Noto Sans")};
    for (const QString& family : candidates) {
        const bool serif = family.contains(QStringLiteral("Serif"), Qt::CaseInsensitive) &&
                           !family.contains(QStringLiteral("Sans"), Qt::CaseInsensitive);
        if (!serif && !family.isEmpty() && QFontDatabase::hasFamily(family) &&
            QFontInfo(QFont(family)).family().compare(family, Qt::CaseInsensitive) == 0)
            return family;
    }
    return QStringLiteral("Sans Serif");
}

// The system's Japanese user-interface font, for the characters Tahoma
// lacks: Windows has one of these by its version; elsewhere the font
// configuration picks one for the script itself.
QStringList japaneseFamilies()
{
#ifdef _WIN32
    for (const char* family : {"Yu Gothic UI", "Meiryo UI", "MS UI Gothic"})
        if (QFontDatabase::hasFamily(QLatin1String(family)))
            return {QLatin1String(family)};
#endif
    return {};
}

} // namespace

QSettings userSettings()
{
#ifdef _WIN32
    // The registry, under HKEY_CURRENT_USER\Software\deckedit\<program>,
    // where Windows programs keep theirs. An ini file is written through a
    // temporary file, and the generator of their names (Qt's global random
    // generator) fails with a page fault inside this program as built for
    // Windows, though not in a program of its own; the registry needs no
    // temporary file.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("deckedit"),
                     QCoreApplication::applicationName());
#else
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("deckedit"),
                     QStringLiteral("deckedit"));
#endif
}

QFont windowFont()
{
    QFont font;
    const QString tahoma = tahomaFamily();
    if (!tahoma.isEmpty()) {
        font = QFont(tahoma, 8);
    } else {
        font = QFont(sansSerifFamily());
        font.setPixelSize(11);
    }
    font.setStyleHint(QFont::SansSerif);
    if (languageInUse() == u"ja")
        font.setFamilies(QStringList{font.family()} + japaneseFamilies());
    return font;
}

namespace {

// Gives every tooltip, as it shows, the tooltips' palette: the Windows
// styles set a tooltip's text colour from the system's theme as they polish
// it, and Wine's theme has it light grey.
class ToolTipColours : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->inherits("QTipLabel"))
            static_cast<QWidget*>(watched)->setPalette(QToolTip::palette());
        return false;
    }
};

} // namespace

void setToolTipLook(const QWidget* window)
{
    static ToolTipColours* colours = nullptr;
    if (colours == nullptr && QCoreApplication::instance() != nullptr) {
        // Owned by the application, which it watches.
        colours = new ToolTipColours(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(colours);
    }
    QToolTip::setFont(window->font());
    // The window's own colours: a platform's tooltip colours may be its
    // theme's, which the window does not follow, and under Wine they are
    // light grey on white.
    const QPalette& windowColours = window->palette();
    QPalette tips = QToolTip::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor base = windowColours.color(group, QPalette::Window);
        tips.setColor(group, QPalette::ToolTipBase, base);
        tips.setColor(group, QPalette::ToolTipText,
                      readableOn(windowColours.color(group, QPalette::WindowText), base));
    }
    QToolTip::setPalette(tips);
}

namespace {

#if defined(DECKEDIT_HAVE_XCB) && !defined(_WIN32)
// The few xcb calls the title needs, found in the libxcb that Qt's X11
// platform has loaded. Linked into the program, libxcb would stand in the
// way of every symbol the dynamic loader looks up at start-up, on every
// platform.
struct XcbCalls {
    decltype(&xcb_intern_atom) internAtom = nullptr;
    decltype(&xcb_intern_atom_reply) internAtomReply = nullptr;
    decltype(&xcb_change_property) changeProperty = nullptr;
    decltype(&xcb_flush) flush = nullptr;

    bool found() const
    {
        return internAtom != nullptr && internAtomReply != nullptr && changeProperty != nullptr &&
               flush != nullptr;
    }
};

const XcbCalls& xcbCalls()
{
    static const XcbCalls calls = [] {
        const auto find = [](auto& call, const char* name) {
            call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(
                QLibrary::resolve(QStringLiteral("xcb"), 1, name));
        };
        XcbCalls found;
        find(found.internAtom, "xcb_intern_atom");
        find(found.internAtomReply, "xcb_intern_atom_reply");
        find(found.changeProperty, "xcb_change_property");
        find(found.flush, "xcb_flush");
        return found;
    }();
    return calls;
}

xcb_atom_t internAtom(const XcbCalls& xcb, xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb.internAtom(connection, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb.internAtomReply(connection, cookie, nullptr);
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
    const XcbCalls& xcb = xcbCalls();
    if (!xcb.found())
        return;
    xcb_connection_t* connection = x11->connection();
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t name = internAtom(xcb, connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = internAtom(xcb, connection, "UTF8_STRING");
    if (name != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb.changeProperty(connection, XCB_PROP_MODE_REPLACE, id, name, utf8, 8, 0, "");
    xcb.changeProperty(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    xcb.flush(connection);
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
    // start-up more than all of the grid's first paint. They are stored as
    // a pixmap holds them (little-endian), so that each pixmap shows them
    // where the program keeps them, never copied.
    QIcon icon;
    for (int size : {16, 32, 48, 256}) {
        const QResource pixels(QStringLiteral(":/icons/deckedit-%1.bgra").arg(size));
        if (pixels.compressionAlgorithm() != QResource::NoCompression ||
            pixels.size() != qint64(size) * size * 4)
            continue;
        const QImage image(pixels.data(), size, size, size * 4, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace editor
