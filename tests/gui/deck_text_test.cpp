/*
 * Checks the conversion between a deck table and plain text in both directions. It writes one
 * deck, or every deck, as "count name" lines under a "// " header. It reads one deck's lines back
 * into counts for each row, with a list of problem lines. It also reads a text whose header lines
 * start blocks for several decks. A fixed name list stands in for the card file, and countsOf
 * turns a read deck into a map from row to count. The last test writes a table and reads it back,
 * so the writer and the reader must agree.
 */
#include "deck_text.h"

#include <QTest>

using deck_text::Problem;

namespace {

// Rows 1 to 6 named, row 4 without a card; two rows named "Slash".
QStringList names()
{
    // Fifty-one empty strings, so indexes 0 to 50 exist. Only rows 1, 2, 3, 5 and 6 get a name;
    // every other row stays empty.
    QStringList list(51);
    list[1] = QStringLiteral("Fire Ball");
    list[2] = QStringLiteral("Slash");
    // A leading star is part of this name, so the reader must not treat "*" as markup.
    list[3] = QStringLiteral("*Guard");
    list[5] = QStringLiteral("Slash");
    // A non-ASCII name checks that text survives both writing and reading.
    list[6] = QStringLiteral("ファイア");
    return list;
}

std::map<int, std::int32_t> countsOf(const deck_text::ReadDeck& read)
{
    // A map keyed by row, so the comparisons follow row order and do not depend on the order of
    // read.counts.
    std::map<int, std::int32_t> counts;
    for (const deck::WantedCount& w : read.counts)
        counts[w.row] = w.count;
    return counts;
}

} // namespace

class DeckTextTest : public QObject {
    Q_OBJECT
private slots:
    void writesTheDeckAsTheGridShowsIt()
    {
        deck::DeckTable table;
        table.setCount(1, 4, 3);
        table.setCount(3, 4, 1);
        table.setCount(4, 4, 9); // no card in the row
        // A negative count is left out of the text, just like the zero in row 2 and the cardless
        // row 4.
        table.setCount(5, 4, -2);
        table.setCount(6, 4, 12);
        // Deck 14 is written under the header "AI".
        table.setCount(2, 14, 1);
        QCOMPARE(deck_text::deckText(4, names(), table),
                 QStringLiteral("// PAL 3\n3 Fire Ball\n1 *Guard\n12 ファイア\n"));
        // Deck 1 holds nothing and gets no block here. The two written blocks are separated by one
        // blank line.
        QCOMPARE(deck_text::allDecksText(names(), table),
                 QStringLiteral("// PAL 3\n3 Fire Ball\n1 *Guard\n12 ファイア\n\n// AI\n1 Slash\n"));
        // Unlike allDecksText, deckText writes the header even when the deck is empty.
        QCOMPARE(deck_text::deckText(1, names(), deck::DeckTable()), QStringLiteral("// Default\n"));
    }

    void readsTheLinesOfOneDeck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("expected"); // counts of rows 1, 2, 3, 5, 6
        QTest::addColumn<QList<int>>("problemLines");
        QTest::addColumn<QList<int>>("noSuchCard");
        // Counts may come before the name, with or without "x" or "X", or after it as "x1". Blank
        // lines and "//" lines are skipped without a problem. Only one Slash line appears, so row
        // 5 stays 0.
        QTest::newRow("each form") << QStringLiteral(
                                          "3 Fire Ball\n2x Slash\n*Guard x1\n\n// a note\n4X ファイア")
                                   << QList<int>{3, 2, 1, 0, 4} << QList<int>{} << QList<int>{};
        // The first "Slash" takes row 2 and the second takes row 5, giving 1 and 5. CRLF line ends
        // read the same as LF.
        QTest::newRow("a second line of a name takes the next row")
            << QStringLiteral("1 Slash\r\n5 Slash\r\n") << QList<int>{0, 1, 0, 5, 0} << QList<int>{}
            << QList<int>{};
        QTest::newRow("rows all taken, unknown names, no count")
            << QStringLiteral("1 Slash\n1 Slash\n1 Slash\n2 Nobody\nFire Ball\n3 Fire Ball")
            << QList<int>{3, 1, 0, 1, 0} << QList<int>{3, 4, 5} << QList<int>{3, 4};
        QTest::newRow("counts that no cell takes")
            << QStringLiteral("2147483648 Fire Ball\n-1 Slash\n2147483647 ファイア\n1.5 *Guard")
            << QList<int>{0, 0, 0, 0, 2147483647} << QList<int>{1, 2, 4} << QList<int>{};
    }
    void readsTheLinesOfOneDeck()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, expected);
        QFETCH(QList<int>, problemLines);
        QFETCH(QList<int>, noSuchCard);
        // Reads the text as deck 4 only.
        const deck_text::ReadText read = deck_text::readDeckText(4, text, names());
        QCOMPARE(read.decks.size(), std::size_t(1));
        const auto counts = countsOf(read.decks.at(4));
        const QList<int> rows{1, 2, 3, 5, 6};
        // Every named row gets an entry, including 0 for rows no line set. Rows without a name get
        // none.
        QCOMPARE(counts.size(), std::size_t(rows.size())); // every card row, none other
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(counts.at(rows[i]), expected[i]);
        QList<int> lines, missing;
        // Problems arrive in line order, and their line numbers count from 1.
        for (const Problem& problem : read.problems) {
            lines << problem.line;
            if (problem.kind == Problem::Kind::NoSuchCard)
                missing << problem.line;
        }
        QCOMPARE(lines, problemLines);
        QCOMPARE(missing, noSuchCard);
        // Each case has at least one line that matched a card, unlike the text in the next test.
        QVERIFY(read.decks.at(4).understood);
    }

    void aTextOfNoCardIsNotUnderstood()
    {
        const deck_text::ReadText read =
            deck_text::readDeckText(2, QStringLiteral("hello\n\n2 Nobody"), names());
        QVERIFY(!read.decks.at(2).understood);
        // "hello" and "Nobody" are the two problems. The blank line is not one.
        QCOMPARE(read.problems.size(), 2);
        // A problem keeps the text of its line.
        QCOMPARE(read.problems[0].text, QStringLiteral("hello"));
    }

    void readsEveryDeckItsBlocksName()
    {
        const QString text =
            QStringLiteral("1 Slash\n// Default\n2 Fire Ball\n\n// pal 12\n1 Slash\n// AI\n");
        // "1 Slash" comes before any header and is a problem. "pal 12" in lower case still names
        // deck 13. "AI" names deck 14, which has no lines.
        const deck_text::ReadText read = deck_text::readDecksText(text, names());
        QCOMPARE(read.decks.size(), std::size_t(3));
        QCOMPARE(countsOf(read.decks.at(1)).at(1), 2);
        // Slash's line in "pal 12" is that block's first, so it takes row 2.
        QCOMPARE(countsOf(read.decks.at(13)).at(2), 1);
        // A header with no lines under it still gives a deck, but not an understood one.
        QVERIFY(!read.decks.at(14).understood);
        QCOMPARE(read.problems.size(), 1); // the line before any block
        QCOMPARE(read.problems[0].line, 1);

        // What is copied reads back as it was.
        deck::DeckTable table;
        table.setCount(2, 1, 4);
        table.setCount(5, 1, 2);
        table.setCount(6, 9, 7);
        const deck_text::ReadText back =
            deck_text::readDecksText(deck_text::allDecksText(names(), table), names());
        // Only decks 1 and 9 hold counts, so only those two blocks are written.
        QCOMPARE(back.decks.size(), std::size_t(2));
        QVERIFY(back.problems.isEmpty());
        QCOMPARE(countsOf(back.decks.at(1)),
                 (std::map<int, std::int32_t>{{1, 0}, {2, 4}, {3, 0}, {5, 2}, {6, 0}}));
        QCOMPARE(countsOf(back.decks.at(9)).at(6), 7);
    }
};

// No QApplication is created: deck_text is tested without any widget.
QTEST_APPLESS_MAIN(DeckTextTest)
#include "deck_text_test.moc"
