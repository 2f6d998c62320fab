// What the window system is given for the title bar: the card list's title
// as it stands, a huge one cut, and the program's icon. Also run under X11,
// where the title the window manager reads is checked too.

#include "Unit1.h"
#include "window_driver.h"
#include "window_setup.h"
#include "window_test_base.h"

#include <QAccessible>
#include <QIcon>
#include <QPainter>
#include <QWindow>
#include <QtTest>

#if defined(DECKEDIT_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

#include <cstdlib>

using namespace window_driver;

class WindowTitleTest : public WindowTestBase {
    Q_OBJECT

private slots:
    void titleShowsTheEntryAsItStands_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QByteArray("|Ostrid|") << QStringLiteral("Ostrid");
        QTest::newRow("changes mark") << QByteArray("|Deck [*] one|") << QStringLiteral("Deck [*] one");
        QTest::newRow("two marks") << QByteArray("[*][*]") << QStringLiteral("[*][*]");
        QTest::newRow("empty") << QByteArray("||") << QString();
    }

    void titleShowsTheEntryAsItStands()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, shown);
        writeBytes("names.txt", entry + " A");
        auto form = openWindow();
        QCOMPARE(form->windowHandle()->title(), shown);
#if defined(DECKEDIT_HAVE_XCB)
        // What the window manager reads for the title bar.
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (QGuiApplication::platformName() == u"xcb" && x11 != nullptr && x11->connection() != nullptr) {
            QCoreApplication::processEvents();
            xcb_connection_t* connection = x11->connection();
            const QByteArray atomName = "_NET_WM_NAME";
            xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, 0, uint16_t(atomName.size()), atomName.constData()),
                nullptr);
            QVERIFY(atom != nullptr);
            xcb_get_property_reply_t* property =
                xcb_get_property_reply(connection,
                                       xcb_get_property(connection, 0, xcb_window_t(form->winId()),
                                                        atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                                       nullptr);
            free(atom);
            QVERIFY(property != nullptr);
            const QString onScreen =
                QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(property)),
                                  xcb_get_property_value_length(property));
            free(property);
            QCOMPARE(onScreen, shown);
        }
#endif
    }

    // A title of megabytes goes to the window system cut, after 4096 units,
    // with "…"; the grid is built as for any title.
    void aHugeTitleIsCutForTheWindowSystem()
    {
        QByteArray file = "|" + QByteArray(16 * 1024 * 1024, 'T') + "|";
        for (int row = 1; row <= 50; ++row)
            file += " R" + QByteArray::number(row);
        writeBytes("names.txt", file);
        writeBytes("deck.dat", gridDecks());
        auto form = openWindow();
        QCOMPARE(reports, QStringList());
        QCOMPARE(form->windowTitle(), QString(4096, u'T') + QChar(0x2026));
        QVERIFY(cellOf(*form, 50, 14) != nullptr);
    }

    void windowCarriesTheProgramIconInEverySize()
    {
        auto form = openGrid();
        const QIcon icon = form->windowIcon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {256, 256}}));
        for (int size : {16, 32, 48, 256})
            QCOMPARE(icon.pixmap(QSize(size, size), 1.0).size(), QSize(size, size));
    }

    void programIconGivesWhatAnIconOfAllItsFilesGives()
    {
        // Its pixels are stored as they are; what it gives, and paints, is
        // what Qt's own icon of the four installed images gives.
        const QIcon icon = editor::programIcon();
        QIcon allFiles;
        for (int size : {16, 32, 48, 256})
            allFiles.addFile(QStringLiteral(":/icons/deckedit-%1.png").arg(size), QSize(size, size));
        const auto painted = [](const QIcon& from, const QSize& size, QIcon::Mode mode) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            from.paint(&painter, image.rect(), Qt::AlignCenter, mode);
            return image;
        };
        for (const QSize& asked : {QSize(8, 8), QSize(16, 16), QSize(24, 24), QSize(40, 20), QSize(48, 48),
                                   QSize(100, 100), QSize(256, 256), QSize(512, 512)}) {
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                QCOMPARE(icon.actualSize(asked, mode), allFiles.actualSize(asked, mode));
                for (qreal ratio : {1.0, 2.0}) {
                    const QPixmap given = icon.pixmap(asked, ratio, mode);
                    const QPixmap expected = allFiles.pixmap(asked, ratio, mode);
                    QCOMPARE(given.devicePixelRatio(), expected.devicePixelRatio());
                    QCOMPARE(given.toImage(), expected.toImage());
                }
                QCOMPARE(painted(icon, asked, mode), painted(allFiles, asked, mode));
            }
        }
    }
};

QTEST_MAIN(WindowTitleTest)
#include "window_title_test.moc"
