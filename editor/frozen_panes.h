#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

class GridView;
class QScrollBar;

// The window's client area as a spreadsheet with frozen panes: scrolled
// down, everything above row 1 stays and only the rows move; scrolled right,
// the card names stay while the decks, their headers and "Empty" buttons,
// and the command row move. Unscrolled, every control is at its designed
// place: each pane's controls are placed in the client area's coordinates.
class FrozenPanes : public QWidget {
    Q_OBJECT
public:
    explicit FrozenPanes(QWidget* parent = nullptr);

    GridView* view() const { return view_; }
    // Above the deck headers: the commands and the rules; they scroll sideways.
    QWidget* commandPane() const { return commands_.content; }
    // The "Empty" buttons and deck headers; they scroll sideways and pass
    // under the corner over the name column.
    QWidget* deckHeaderPane() const { return deckHeaders_.content; }
    // Over the name column, beside the deck headers; it never scrolls.
    QWidget* cornerPane() const { return corner_.content; }
    QScrollBar* horizontalScrollBar() const { return horizontal_; }
    QScrollBar* verticalScrollBar() const { return vertical_; }

    // As far as the controls and the grid's cells reach, unscrolled.
    QSize contentSize() const { return contentSize_; }
    void fitContentToControls();
    // Scrolls as little as brings the rectangle, unscrolled, into the
    // moving part of the view.
    void ensureVisible(const QRect& rect);

    // What stands in the grid's place while it has no rows, below the
    // commands, as large as it asks to be within the view; it does not
    // scroll. Null for none; the panes do not own it.
    void setStandIn(QWidget* standIn);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // A clipping widget over part of the client area and, inside it, the
    // widget that holds that part's controls at client coordinates.
    struct Pane {
        QWidget* clip = nullptr;
        QWidget* content = nullptr;
        QRect area;
        bool scrollsSideways = false;
    };
    Pane makePane(bool scrollsSideways);
    void layOut();
    void applyScroll();

    GridView* view_ = nullptr;
    Pane commands_;
    Pane deckHeaders_;
    Pane corner_;
    QScrollBar* horizontal_ = nullptr;
    QScrollBar* vertical_ = nullptr;
    QWidget* standIn_ = nullptr;
    QSize contentSize_;
};
