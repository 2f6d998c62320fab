#pragma once

#include "card_list.h"
#include "deck_table.h"
#include "platform.h"
#include "rules.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include <array>
#include <memory>

class QScrollArea;

// A "+" or "-" button of the grid: the card row and the deck of its cell.
class ZButton : public QPushButton {
    Q_OBJECT
public:
    ZButton(int row, int column, QWidget* parent) : QPushButton(parent), row(row), column(column) {}
    const int row;
    const int column;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// An "Empty" button over the column of its deck.
class DButton : public QPushButton {
    Q_OBJECT
public:
    DButton(int column, QWidget* parent) : QPushButton(parent), column(column) {}
    const int column;
};

// A card's name band: the name and 368 spaces, which stretch it across the
// row. Only the name is drawn, as the spaces show nothing and laying out the
// whole text on every paint was most of the cost of showing the grid.
class NameLabel : public QLabel {
    Q_OBJECT
public:
    NameLabel(const QString& name, const QSize& size, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
};

// A count of the grid. Some 700 of them show a handful of numbers, so each
// number's look is drawn once by the label itself and then copied.
class CountLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The program's one window. Creating it runs startup; the controls built
// there, the card list, the deck table and the random source live with it.
// The tables of controls are indexed from 1 and hold null until built.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // folder: the character's folder, entered first; empty for the working
    // folder.
    explicit TForm1(const QString& folder = QString(), QWidget* parent = nullptr);
    ~TForm1() override;

    void startup();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void addclick(ZButton* sender);
    void subclick(ZButton* sender);
    void delclick(DButton* sender);

    // The widget that holds every control, at their designed places when the
    // scroll area is not scrolled.
    QWidget* content() const { return content_; }
    QScrollArea* scrollArea() const { return scrollArea_; }
    const deck::DeckTable& deckTable() const { return table; }
    // Tests give AI Randomdeck a known sequence of draws.
    void replaceRandomSource(std::unique_ptr<deck::RandomSource> source) { random = std::move(source); }

    QLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;

    std::array<QLabel*, 16> headerLabels{};
    std::array<NameLabel*, 51> nameLabels{};
    std::array<std::array<CountLabel*, 15>, 51> countLabels{};
    std::array<std::array<ZButton*, 15>, 51> plusButtons{};
    std::array<std::array<ZButton*, 15>, 51> minusButtons{};
    std::array<DButton*, 15> emptyButtons{};

protected:
    void showEvent(QShowEvent* event) override;

private:
    template <typename Handler> void runHandler(Handler handler);
    void placeWindow();
    void applyOuterSize();
    void buildHeaderLabels();
    void buildRow(int row);
    void buildEmptyButtons();
    void showCells(const deck::CellList& cells);
    void saveAndEnd();
    void fitContentToControls();
    deck::RandomSource& randomSource();

    const QString folder_;
    deck::CardList cards;
    deck::DeckTable table;
    std::unique_ptr<deck::RandomSource> random;

    QScrollArea* scrollArea_ = nullptr;
    QWidget* content_ = nullptr;
    // The outer size start-up asked for, applied again once the window
    // system has given the window its frame.
    QSize wantedOuterSize_;
    struct Measures;
    std::unique_ptr<Measures> measures_;
};
