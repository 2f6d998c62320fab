// Every text of the window's designed places fits there, in English and in
// each translation: the commands, the rules line between Exit and AI
// Randomdeck, the "Empty" buttons, the deck headers and the status bar's two
// parts, each measured with the font it is drawn in. Run at 100% and 200%.

#include "language.h"
#include "sentences.h"
#include "window_driver.h"
#include "window_test_base.h"

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

using namespace window_driver;

namespace {

int textWidth(const QWidget* widget, const QString& text)
{
    return widget->fontMetrics().horizontalAdvance(text);
}

// The room a push button's style leaves its caption, inside the frame.
int captionRoom(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

// The first deck's heading whose text overruns its label, or whose label
// runs into the next deck's; empty where each fits.
QString overrunHeading(const TForm1& form)
{
    for (int deck = 1; deck <= deck::DeckCount; ++deck) {
        const QLabel* header = form.headerLabels[deck + 1];
        if (textWidth(header, header->text()) > header->contentsRect().width() ||
            (deck < deck::DeckCount && header->geometry().right() >= form.headerLabels[deck + 2]->x()))
            return header->text();
    }
    return QString();
}

// The status bar's room for its two parts, then for each deck, with the
// mouse over its header, how wide its left part and the summary are
// together.
QList<int> statusWidths(const TForm1& form)
{
    const QLabel* summary = summaryLabel(form);
    QList<int> widths{form.statusBar()->contentsRect().width()};
    for (int deck = 1; deck <= deck::DeckCount; ++deck) {
        QTest::mouseMove(form.headerLabels[deck + 1], QPoint(2, 2));
        const QString said = form.statusBar()->currentMessage();
        widths << textWidth(form.statusBar(), said) + textWidth(summary, summary->text());
    }
    return widths;
}

} // namespace

class TranslationFitTest : public WindowTestBase {
    Q_OBJECT

private slots:
    void cleanup()
    {
        editor::useLanguage(QStringLiteral("en"));
        WindowTestBase::cleanup();
    }

    void textsFitTheirPlaces_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : editor::shownLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void textsFitTheirPlaces()
    {
        QFETCH(QString, language);
        editor::useLanguage(language);
        QCOMPARE(editor::languageInUse(), language);
        auto form = openWindow(allRowsCards(), someDecks());

        QList<QPushButton*> buttons{form->Button1, form->Button2, form->Button3};
        for (int deck = 1; deck <= deck::DeckCount; ++deck)
            buttons << form->emptyButtons[deck];
        for (const QPushButton* button : buttons) {
            QVERIFY2(textWidth(button, button->text()) <= captionRoom(button),
                     qPrintable(QStringLiteral("\"%1\": %2 pixels in %3")
                                    .arg(button->text())
                                    .arg(textWidth(button, button->text()))
                                    .arg(captionRoom(button))));
        }

        // The rules line is laid out as wide as its text, between the two
        // commands.
        const QLabel* rules = form->Label1;
        QVERIFY(textWidth(rules, rules->text()) <= rules->contentsRect().width());
        QVERIFY2(form->Button2->geometry().right() < rules->geometry().left() &&
                     rules->geometry().right() < form->Button3->geometry().left(),
                 qPrintable(QStringLiteral("the rules line %1 pixels wide, room %2")
                                .arg(rules->width())
                                .arg(form->Button3->x() - form->Button2->geometry().right() - 1)));

        // Each deck's header ends before the next one begins.
        QVERIFY2(overrunHeading(*form).isEmpty(), qPrintable(overrunHeading(*form)));

        // Each of those labels asks for the size a plain label of its text
        // asks for, and shows what such a label of its size shows, in this
        // language's characters too.
        QList<QLabel*> labels{form->Label1, summaryLabel(*form)};
        for (int i = 1; i <= deck::DeckCount + 1; ++i)
            labels << form->headerLabels[i];
        for (QLabel* label : labels) {
            QLabel plain(label->text(), label->parentWidget());
            plain.setFont(label->font());
            plain.setPalette(label->palette());
            QVERIFY2(label->sizeHint() == plain.sizeHint(), qPrintable(label->text()));
            plain.resize(label->size());
            QVERIFY2(label->grab().toImage() == plain.grab().toImage(), qPrintable(label->text()));
        }

        // The status bar's left part, what each deck is and what Save does
        // to it, beside its right part, the summary, each whole; where the
        // English does not fit either, no wider than the English.
        const QList<int> shown = statusWidths(*form);
        form.reset();
        editor::useLanguage(QStringLiteral("en"));
        const QList<int> english = statusWidths(*openWindow(allRowsCards(), someDecks()));
        for (int deck = 1; deck <= deck::DeckCount; ++deck)
            QVERIFY2(shown[deck] <= std::max(english[0], english[deck]),
                     qPrintable(QStringLiteral("deck %1: %2 pixels, room %3, English %4")
                                    .arg(deck)
                                    .arg(shown[deck])
                                    .arg(english[0])
                                    .arg(english[deck])));
    }

    void headingsFitWhileComparing_data() { textsFitTheirPlaces_data(); }

    void headingsFitWhileComparing()
    {
        QFETCH(QString, language);
        editor::useLanguage(language);
        // Compared with PAL 1, which is empty: Default differs in all 50
        // rows, PAL 2 in 4 (too few kinds, so its heading is bold), AI in 12.
        QList<Count> counts;
        for (int row = 1; row <= 50; ++row)
            counts << Count{row, 1, 1};
        for (int row = 1; row <= 4; ++row)
            counts << Count{row, 3, 1};
        for (int row = 1; row <= 12; ++row)
            counts << Count{row, 14, 1};
        auto form = openWindow(allRowsCards(), deckFile(counts));
        choose(contextMenuAt(form->headerLabels[3], QPoint(2, 2)), editor::compareMenuText(2));

        QVERIFY2(overrunHeading(*form).isEmpty(), qPrintable(overrunHeading(*form)));
        // The count of differing cards stays whole where the name is cut.
        QVERIFY2(form->headerLabels[2]->text().endsWith(QStringLiteral("\u226050")),
                 qPrintable(form->headerLabels[2]->text()));
        QVERIFY(form->headerLabels[4]->font().bold());
    }
};

QTEST_MAIN(TranslationFitTest)
#include "translation_fit_test.moc"
