// The window's rules that need no window: a message's full stop, the
// program's title from its path, and the contrast of two colours.

#include "contrast.h"
#include "message_box.h"

#include <QColor>
#include <QtTest>
#include <cmath>

class WindowlessTest : public QObject {
    Q_OBJECT

private slots:
    void messageGetsFullStopAfterCharactersAboveIt_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Stream read error"
                                << "Stream read error.";
        QTest::newRow("parenthesis") << "List index out of bounds (3)"
                                     << "List index out of bounds (3)";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("hyphen, below the stop") << "a-"
                                                << "a-";
        QTest::newRow("slash, above the stop") << "a/"
                                               << "a/.";
        QTest::newRow("non-ASCII") << QStringLiteral("caf\u00E9") << QStringLiteral("caf\u00E9.");
        QTest::newRow("empty") << ""
                               << "";
    }

    void messageGetsFullStopAfterCharactersAboveIt()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(editor::messageText(message), shown);
    }

    void programTitleComesFromTheExecutableName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/deckedit"
                               << "deckedit";
        QTest::newRow("capitals") << "C:/Games/DeckEdit.exe"
                                  << "Deckedit";
        QTest::newRow("cut at the first dot") << "/opt/a.b/MY.PROG.X"
                                              << "My";
        QTest::newRow("one letter") << "/x/Q"
                                    << "Q";
    }

    void programTitleComesFromTheExecutableName()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(editor::programTitleFromPath(path), title);
    }

    // Pairs whose ratio the accessibility guidelines give, to two places.
    void contrastRatioOfKnownPairs_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<int>("hundredths");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 2100;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 2100;
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 454;
        QTest::newRow("the same colour") << QColor(0x76, 0x76, 0x76) << QColor(0x76, 0x76, 0x76) << 100;
    }

    void contrastRatioOfKnownPairs()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(int, hundredths);
        QCOMPARE(qRound(editor::contrastRatio(a, b) * 100), hundredths);
    }

    // Every grey against white and against black, as the guidelines'
    // formula gives it with the maths library's power.
    void contrastRatioOfEveryGrey()
    {
        for (int level = 0; level < 256; ++level) {
            const QColor grey(level, level, level);
            const double value = grey.redF();
            const double luminance = value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
            QVERIFY2(qAbs(editor::contrastRatio(grey, Qt::white) - 1.05 / (luminance + 0.05)) < 1e-12,
                     qPrintable(QString::number(level)));
            QVERIFY2(qAbs(editor::contrastRatio(grey, Qt::black) - (luminance + 0.05) / 0.05) < 1e-12,
                     qPrintable(QString::number(level)));
        }
    }
};

QTEST_APPLESS_MAIN(WindowlessTest)
#include "windowless_test.moc"
