// The window started on a folder other than the working one, as
// "deckedit FOLDER" starts it.

#include "Unit1.h"
#include "error_box.h"
#include "shown_message.h"
#include "system_texts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace {

void writeBytes(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

bool anyWindowShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); });
}

} // namespace

class StartFolderTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir work;
    QString startFolder;
    QStringList reports;
    QList<bool> shownAtReport;

private slots:
    void init()
    {
        QVERIFY(work.isValid());
        startFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work.path()));
        // The working folder has a card list of its own, which must not be
        // the one read.
        writeBytes("names.txt", "|Working folder|");
        QVERIFY(QDir().mkpath("Kung Fu Man"));
        QByteArray cards = "|Kung Fu Man| A B C D E";
        for (int row = 6; row <= 50; ++row)
            cards += " ||";
        writeBytes("Kung Fu Man/names.txt", cards);
        writeBytes("Kung Fu Man/deck.dat", QByteArray(2800, '\0'));
        reports.clear();
        shownAtReport.clear();
        editor::setErrorReporter([this](const QString&, const QString& text) {
            reports << text;
            shownAtReport << anyWindowShown();
        });
    }

    void cleanup()
    {
        editor::setErrorReporter({});
        QDir::setCurrent(startFolder);
    }

    void opensTheGivenFolderAndSavesThere()
    {
        TForm1 form(QStringLiteral("Kung Fu Man"));
        form.show();
        QCOMPARE(reports, QStringList());
        QCOMPARE(form.windowTitle(), QStringLiteral("Kung Fu Man"));

        QTimer::singleShot(0, [&] { QTest::mouseClick(form.Button1, Qt::LeftButton); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(QFile::exists(work.filePath("Kung Fu Man/cfg.txt")));
        QVERIFY(QFile::exists(work.filePath("Kung Fu Man/deck.dat")));
        QVERIFY(!QFile::exists(work.filePath("cfg.txt")));
    }

    void missingFolderIsNamedAndTheDesignedWindowOpens()
    {
        TForm1 form(QStringLiteral("No Such Folder"));
        QCOMPARE(reports, QStringList{shownMessage("Cannot open folder \"No Such Folder\". %2",
                                                   deck::test::NoSuchFileText)});
        QCOMPARE(shownAtReport, QList<bool>{false});
        form.show();
        QCOMPARE(form.windowTitle(), QStringLiteral("Character Configuration : Ostrid"));
        QCOMPARE(form.size(), QSize(952, 613));
        QCOMPARE(QDir::currentPath(), QDir(work.path()).canonicalPath());
    }
};

QTEST_MAIN(StartFolderTest)
#include "start_folder_test.moc"
