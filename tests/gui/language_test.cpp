// The language the window shows: asked for on the command line or taken
// from the user's languages, English where there is no translation, and
// Qt's own buttons in the same language. Read as a screen reader reads
// the window.

#include "command_line.h"
#include "language.h"
#include "native_arguments.h"
#include "system_texts.h"
#include "window_driver.h"
#include "window_test_base.h"

#include <QAccessible>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QtTest>

using namespace window_driver;

class LanguageTest : public WindowTestBase {
    Q_OBJECT

private:
    QString englishFamily;

private slots:
    void initTestCase()
    {
        WindowTestBase::init();
        englishFamily = QFontInfo(openWindow(allRowsCards(), someDecks())->font()).family();
        WindowTestBase::cleanup();
    }

    void cleanup()
    {
        editor::useLanguage(QStringLiteral("en"));
        WindowTestBase::cleanup();
    }

    void windowShowsTheChosenLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("cancel");

        const QString japaneseSave = QStringLiteral("保存");
        const QString japaneseCancel = QStringLiteral("キャンセル");
        QTest::newRow("--language ja") << QStringList{"deckedit", "--language", "ja"} << QStringList{"en-US"}
                                       << japaneseSave << japaneseCancel;
        QTest::newRow("--language en over a Japanese system")
            << QStringList{"deckedit", "--language", "en"} << QStringList{"ja-JP"} << "Save"
            << "Cancel";
        QTest::newRow("-l ja with a folder") << QStringList{"deckedit", "-l", "ja", "Ostrid"}
                                             << QStringList{"de-DE"} << japaneseSave << japaneseCancel;
        QTest::newRow("--language=ja")
            << QStringList{"deckedit", "--language=ja"} << QStringList{} << japaneseSave << japaneseCancel;
        QTest::newRow("none, a ja_JP system")
            << QStringList{"deckedit"} << QStringList{"ja-JP", "en-US"} << japaneseSave << japaneseCancel;
        QTest::newRow("none, Japanese after a language without translation")
            << QStringList{"deckedit"} << QStringList{"fr-FR", "ja"} << japaneseSave << japaneseCancel;
        QTest::newRow("none, English before Japanese")
            << QStringList{"deckedit"} << QStringList{"en-GB", "ja-JP"} << "Save"
            << "Cancel";
        QTest::newRow("none, an unknown language")
            << QStringList{"deckedit"} << QStringList{"fr-FR", "de"} << "Save"
            << "Cancel";
        QTest::newRow("an unknown language asked for")
            << QStringList{"deckedit", "--language", "xx"} << QStringList{"ja-JP"} << "Save"
            << "Cancel";
    }

    void windowShowsTheChosenLanguage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, save);
        QFETCH(QString, cancel);

        const editor::CommandLine commandLine = editor::parseCommandLine(native(arguments));
        QCOMPARE(commandLine.request, editor::CommandLine::Request::OpenFolder);
        editor::useLanguage(editor::chooseLanguage(commandLine.language, uiLanguages));

        auto form = openWindow(allRowsCards(), someDecks());
        QCOMPARE(QAccessible::queryAccessibleInterface(form->Button1)->text(QAccessible::Name), save);
        // Latin letters keep the window's font in every language.
        QCOMPARE(QFontInfo(form->font()).family(), englishFamily);
        // A box's buttons are Qt's.
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), cancel);
    }

    // In Japanese the window says everything in Japanese, as a screen reader
    // hears it, while the deck names of the game, the deck as text and the
    // files Save writes stay as in every language.
    void japaneseWindowKeepsTheGamesTextsAndFiles()
    {
        editor::useLanguage(QStringLiteral("ja"));
        auto form = openWindow(alphaBetaCards(), deckFile({{1, 1, 1}, {1, 4, 2}, {1, 14, 3}}));
        activate(*form);
        const auto name = [](QWidget* widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        };
        QCOMPARE(name(form->Button3), QStringLiteral("AIランダム"));
        QCOMPARE(name(form->emptyButtons[4]), QStringLiteral("PAL 3を空にする"));
        QCOMPARE(form->headerLabels[2]->text(), QStringLiteral("デフォルト"));
        QCOMPARE(form->headerLabels[15]->text(), QStringLiteral(" AI"));
        QCOMPARE(nameOf(cellOf(*form, 1, 4)), QStringLiteral("PAL 3のAlpha"));
        QCOMPARE(summaryText(*form), QStringLiteral("保存でPAL 3、AIをクリア、デフォルトをリセット"));
        QTest::mouseMove(form->headerLabels[5], QPoint(2, 2));
        QCOMPARE(statusText(*form),
                 QStringLiteral("PAL 3：2枚、1種類。保存するとクリアされます：デッキには5種類"
                                "以上必要。パレット3はデフォルトを使います。"));

        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        pressKeys(*form, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("// Default\n1 Alpha\n"));

        pressKeys(*form, QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(reports, QStringList());
        QCOMPARE(statusText(*form), QStringLiteral("保存しました。PAL 3、AIをクリアしました"));
        QByteArray deck(2800, '\0');
        deck[0] = '\x01';
        QCOMPARE(readBytes("deck.dat"), deck);
        QCOMPARE(readBytes("cfg.txt"), alphaSavedState());
    }

    // A failure the core reports is said in Japanese around the path and the
    // system's own cause, with a Japanese full stop where the cause has no
    // stop of its own (Windows ends its causes with one).
    void japaneseWindowSaysTheCoresFailures()
    {
        editor::useLanguage(QStringLiteral("ja"));
        auto form = openDrawWhoseSaveFails();
        pressKeys(*form, QKeySequence(Qt::CTRL | Qt::Key_S));
        const QString cause = QString::fromLocal8Bit(deck::test::FolderInPlaceText);
        QCOMPARE(
            reports,
            QStringList{QStringLiteral("ファイル「%1」を作成できません。%2").arg(inFolder("cfg.txt"), cause) +
                        (cause.endsWith(u'.') ? QString() : QStringLiteral("。"))});
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
