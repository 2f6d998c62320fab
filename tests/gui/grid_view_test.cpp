// The grid view on its own, with no window around it: the numbering of its
// parts that Tab and screen readers go by, and repaints of part of it.

#include "grid_view.h"

#include <QImage>
#include <QtTest>

#include <string>
#include <vector>

namespace {

using Kind = GridPart::Kind;

// Rows with a card, with gaps before, between and after them.
const std::vector<int> Rows = {2, 3, 7, 50};

bool same(const GridPart& a, const GridPart& b)
{
    return a.row == b.row && a.deck == b.deck && a.kind == b.kind;
}

QByteArray describe(const GridPart& part)
{
    return QByteArray::number(part.row) + '/' + QByteArray::number(part.deck) + '/' +
           QByteArray::number(int(part.kind));
}

// Each row's name, then per deck its "+", its count and its "-".
std::vector<GridPart> partsInOrder()
{
    std::vector<GridPart> parts;
    for (int row : Rows) {
        parts.push_back(GridPart{row, 0, Kind::Name});
        for (int deck = 1; deck <= 14; ++deck)
            for (Kind kind : {Kind::Plus, Kind::Count, Kind::Minus})
                parts.push_back(GridPart{row, deck, kind});
    }
    return parts;
}

// What the view shows: the card list and the table, which outlive it.
struct Model {
    deck::CardList cards;
    deck::DeckTable table;
};

// Big enough for every row and deck, unscrolled. Row 3 is barred.
void fill(GridView& view, Model& model)
{
    view.resize(1100, 900);
    std::vector<std::string> names(deck::UsedEntryCount);
    for (int row : Rows) {
        names[row] =
            (row == 3 ? "*Card " : "Card ") + std::to_string(row) + " with a name too long for its column";
        for (int deck = 1; deck <= 14; ++deck)
            model.table.setCount(row, deck, deck == 5 ? 123456789 : row * deck - 20);
    }
    model.cards = deck::CardList(names);
    view.setModel(model.cards, model.table);
}

QImage render(GridView& view, const QRect& area)
{
    QImage image(view.size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    view.render(&image, area.topLeft(), QRegion(area));
    return image;
}

} // namespace

class GridViewTest : public QObject {
    Q_OBJECT

private slots:
    void partsAreNumberedRowByRow()
    {
        Model model;
        GridView view;
        fill(view, model);
        const std::vector<GridPart> expected = partsInOrder();
        QCOMPARE(view.partCount(), int(expected.size()));
        for (int index = 0; index < int(expected.size()); ++index) {
            const GridPart& part = expected[index];
            QVERIFY2(same(view.partAt(index), part), describe(part));
            QCOMPARE(view.partIndex(part), index);
            // And it is the part drawn at its place.
            QVERIFY2(same(view.partUnder(view.partRect(part).topLeft()), part), describe(part));
        }
        QVERIFY(!view.partAt(-1).isValid());
        QVERIFY(!view.partAt(view.partCount()).isValid());
        QCOMPARE(view.partIndex(GridPart{1, 0, Kind::Name}), -1);
        QCOMPARE(view.partIndex(GridPart{2, 15, Kind::Plus}), -1);
    }

    void tabGoesThroughTheButtonsInThePartsOrder()
    {
        Model model;
        GridView view;
        fill(view, model);
        std::vector<GridButton> buttons;
        for (const GridPart& part : partsInOrder())
            if (part.kind != Kind::Name && part.kind != Kind::Count)
                buttons.push_back(GridButton{part.row, part.deck, part.kind == Kind::Minus});
        QVERIFY(view.firstButton() == buttons.front());
        QVERIFY(view.lastButton() == buttons.back());
        for (size_t i = 0; i + 1 < buttons.size(); ++i) {
            QVERIFY(view.nextButton(buttons[i], true) == buttons[i + 1]);
            QVERIFY(view.nextButton(buttons[i + 1], false) == buttons[i]);
        }
        QVERIFY(!view.nextButton(buttons.back(), true).isValid());
        QVERIFY(!view.nextButton(buttons.front(), false).isValid());
    }

    // Stripes one and two pixels wide across two decks and across rows, one
    // button of them framed: whatever the view leaves out of a repaint must
    // lie outside it.
    void aRepaintOfPartOfTheViewPaintsAsAWholeOneDoes_data()
    {
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<QPoint>("scroll");
        // Deck 3's "+", whose frame reaches into deck 2's pitch, or deck 2's
        // "-", whose frame reaches furthest right in its own.
        QTest::addColumn<bool>("minusFramed");
        QTest::newRow("as designed") << 0 << QPoint(0, 0) << false;
        QTest::newRow("as designed, a \"-\" framed") << 0 << QPoint(0, 0) << true;
        QTest::newRow("lines taller than a row") << 20 << QPoint(0, 0) << false;
        QTest::newRow("lines taller than a row, a \"-\" framed") << 20 << QPoint(0, 0) << true;
        QTest::newRow("scrolled") << 0 << QPoint(77, 33) << false;
    }

    void aRepaintOfPartOfTheViewPaintsAsAWholeOneDoes()
    {
        QFETCH(int, pointSize);
        QFETCH(QPoint, scroll);
        QFETCH(bool, minusFramed);
        Model model;
        GridView view;
        if (pointSize > 0) {
            QFont font = view.font();
            font.setPointSize(pointSize);
            view.setFont(font);
        }
        fill(view, model);
        view.setScrollOffset(scroll);
        // The focus frame reaches past its button, into the next deck's and
        // row's pitch.
        view.show();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        // As Tab leaves it, so that every style draws the frame.
        view.setAttribute(Qt::WA_KeyboardFocusChange);
        view.focusButton(minusFramed ? GridButton{3, 2, true} : GridButton{3, 3, false});
        QVERIFY(view.hasFocus());
        // The buttons' looks are drawn once and kept: the second whole paint
        // is drawn as the parts are.
        render(view, view.rect());
        const QImage whole = render(view, view.rect());
        std::vector<QRect> stripes;
        const int firstX = grid::plusLeft(2) - 4 - scroll.x();
        const int lastX = grid::plusLeft(3) + 4 - scroll.x();
        for (int x = firstX; x <= lastX; ++x)
            for (int width : {1, 2})
                stripes.push_back(QRect(x, 0, width, view.height()));
        const int firstY = grid::rowTop(2) - 4 - scroll.y();
        const int lastY = grid::rowTop(4) + 4 - scroll.y();
        for (int y = firstY; y <= lastY; ++y)
            for (int height : {1, 2})
                stripes.push_back(QRect(0, y, view.width(), height));
        for (const QRect& stripe : stripes) {
            const QImage part = render(view, stripe);
            QVERIFY2(part.copy(stripe) == whole.copy(stripe),
                     QByteArray::number(stripe.x()) + ',' + QByteArray::number(stripe.y()) + ' ' +
                         QByteArray::number(stripe.width()) + 'x' + QByteArray::number(stripe.height()));
        }
    }
};

QTEST_MAIN(GridViewTest)
#include "grid_view_test.moc"
