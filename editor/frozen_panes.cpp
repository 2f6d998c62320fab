#include "frozen_panes.h"

#include "grid_geometry.h"
#include "grid_view.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

FrozenPanes::FrozenPanes(QWidget* parent) : QWidget(parent)
{
    view_ = new GridView(this);
    commands_ = makePane(true);
    deckHeaders_ = makePane(true);
    corner_ = makePane(false);

    horizontal_ = new QScrollBar(Qt::Horizontal, this);
    vertical_ = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {horizontal_, vertical_}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this, &FrozenPanes::applyScroll);
    }
    connect(view_, &GridView::wantsVisible, this, &FrozenPanes::ensureVisible);
}

FrozenPanes::Pane FrozenPanes::makePane(bool scrollsSideways)
{
    Pane pane;
    pane.clip = new QWidget(this);
    pane.content = new QWidget(pane.clip);
    pane.scrollsSideways = scrollsSideways;
    return pane;
}

void FrozenPanes::fitContentToControls()
{
    QSize reach = view_->contentSize();
    for (const Pane* pane : {&commands_, &deckHeaders_, &corner_}) {
        for (QObject* child : pane->content->children()) {
            if (auto* widget = qobject_cast<QWidget*>(child)) {
                const QRect place = widget->geometry();
                reach = reach.expandedTo(QSize(place.right() + 1, place.bottom() + 1));
            }
        }
    }
    contentSize_ = reach;
    layOut();
}

void FrozenPanes::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void FrozenPanes::layOut()
{
    const int barWidth = vertical_->sizeHint().width();
    const int barHeight = horizontal_->sizeHint().height();
    bool needVertical = contentSize_.height() > height();
    const bool needHorizontal = contentSize_.width() > width() - (needVertical ? barWidth : 0);
    if (needHorizontal && !needVertical)
        needVertical = contentSize_.height() > height() - barHeight;
    const int shownWidth = width() - (needVertical ? barWidth : 0);
    const int shownHeight = height() - (needHorizontal ? barHeight : 0);

    // A deck or a row at a step.
    horizontal_->setSingleStep(grid::zoomed(grid::DeckPitch));
    vertical_->setSingleStep(grid::zoomed(grid::RowPitch));
    const int frozenTop = grid::zoomed(grid::FrozenTop);
    const int frozenLeft = grid::zoomed(grid::FrozenLeft);
    const int emptyTop = grid::zoomed(grid::EmptyTop);

    view_->setGeometry(0, 0, shownWidth, shownHeight);
    vertical_->setGeometry(shownWidth, 0, barWidth, shownHeight);
    vertical_->setRange(0, std::max(0, contentSize_.height() - shownHeight));
    vertical_->setPageStep(std::max(1, shownHeight - frozenTop));
    vertical_->setVisible(needVertical);
    horizontal_->setGeometry(0, shownHeight, shownWidth, barHeight);
    horizontal_->setRange(0, std::max(0, contentSize_.width() - shownWidth));
    horizontal_->setPageStep(std::max(1, shownWidth - frozenLeft));
    horizontal_->setVisible(needHorizontal);

    const int headersHeight = frozenTop - emptyTop;
    commands_.area = QRect(0, 0, shownWidth, emptyTop);
    deckHeaders_.area = QRect(frozenLeft, emptyTop, shownWidth - frozenLeft, headersHeight);
    corner_.area = QRect(0, emptyTop, frozenLeft, headersHeight);
    const QSize contentWidth(std::max(contentSize_.width(), shownWidth), frozenTop);
    for (Pane* pane : {&commands_, &deckHeaders_, &corner_}) {
        pane->clip->setGeometry(pane->area);
        pane->content->resize(contentWidth);
    }
    if (standIn_ != nullptr) {
        // Under the first command, Save, where the "Empty" buttons would be.
        const QPoint place(8, grid::EmptyTop);
        standIn_->setGeometry(QRect(place, standIn_->sizeHint().boundedTo(QSize(shownWidth, shownHeight) -
                                                                          QSize(place.x(), place.y()))));
        standIn_->raise();
    }
    applyScroll();
}

void FrozenPanes::setStandIn(QWidget* standIn)
{
    standIn_ = standIn;
    layOut();
}

void FrozenPanes::applyScroll()
{
    const QPoint offset(horizontal_->value(), vertical_->value());
    view_->setScrollOffset(offset);
    for (Pane* pane : {&commands_, &deckHeaders_, &corner_})
        pane->content->move(-pane->area.topLeft() - QPoint(pane->scrollsSideways ? offset.x() : 0, 0));
}

void FrozenPanes::ensureVisible(const QRect& rect)
{
    int x = horizontal_->value();
    int y = vertical_->value();
    const int frozenTop = grid::zoomed(grid::FrozenTop);
    const int frozenLeft = grid::zoomed(grid::FrozenLeft);
    if (rect.left() - x < frozenLeft)
        x = rect.left() - frozenLeft;
    else if (rect.right() + 1 - x > view_->width())
        x = rect.right() + 1 - view_->width();
    if (rect.top() - y < frozenTop)
        y = rect.top() - frozenTop;
    else if (rect.bottom() + 1 - y > view_->height())
        y = rect.bottom() + 1 - view_->height();
    horizontal_->setValue(x);
    vertical_->setValue(y);
}

void FrozenPanes::wheelEvent(QWheelEvent* event)
{
    const bool sideways = event->angleDelta().y() == 0 || !vertical_->isVisible();
    QCoreApplication::sendEvent(sideways ? horizontal_ : vertical_, event);
}
