#include "Unit1.h"

#include "deck_error.h"
#include "error_box.h"
#include "save.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtMath>

#include <algorithm>
#include <exception>

namespace {

const QString DesignedTitle = QStringLiteral("Character Configuration : Ostrid");
const QString RulesText =
    QStringLiteral("Each deck must include at least five different cards. No card can take "
                   "up more than half of the deck.");
// Eight runs of 46: enough to carry a name label's band across the row.
const QString NamePadding = QString(368, u' ');

// Tahoma 8 pt where the system has it; otherwise a sans serif whose 11-pixel
// characters keep each row within its 15-pixel pitch.
QFont windowFont()
{
    if (QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive))
        return QFont(QStringLiteral("Tahoma"), 8);
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

QString displayText(const std::string& bytes)
{
    return QString::fromUtf8(deck::platform::decodeForDisplay(bytes));
}

int countLeft(int deck)
{
    return 60 * deck + 155;
}
int plusLeft(int deck)
{
    return 60 * deck + 135;
}
int minusLeft(int deck)
{
    return 60 * deck + 175;
}
int rowTop(int row)
{
    return 15 * row + 90;
}

} // namespace

NameLabel::NameLabel(const QString& name, const QSize& size, QWidget* parent) : QLabel(parent), name_(name)
{
    setTextFormat(Qt::PlainText);
    setText(name + NamePadding);
    resize(size);
}

void NameLabel::paintEvent(QPaintEvent* event)
{
    if (name_.isRightToLeft()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextForceLeftToRight, palette(),
                          isEnabled(), name_, foregroundRole());
}

namespace {

// What decides how a button at rest looks.
struct RestingLook {
    enum Kind { Button, Count } kind;
    QString caption;
    int state;
    qint64 palette;
    QSize size;
    qreal ratio;
    bool operator==(const RestingLook& o) const
    {
        return kind == o.kind && caption == o.caption && state == o.state && palette == o.palette &&
               size == o.size && ratio == o.ratio;
    }
};

size_t qHash(const RestingLook& look, size_t seed = 0)
{
    return qHashMulti(seed, int(look.kind), look.caption, look.state, look.palette, look.size.width(),
                      look.size.height());
}

// The drawn looks, kept by the application so that they go before it does.
class RestingLooks : public QObject {
public:
    using QObject::QObject;
    QHash<RestingLook, QPixmap> looks;

    static QHash<RestingLook, QPixmap>& instance()
    {
        static QPointer<RestingLooks> cache;
        if (!cache)
            cache = new RestingLooks(QCoreApplication::instance());
        return cache->looks;
    }
};

// Draws a look once, by the first widget that needs it, then copies it.
template <typename Draw> void paintRestingLook(QWidget* widget, const RestingLook& key, Draw draw)
{
    QHash<RestingLook, QPixmap>& looks = RestingLooks::instance();
    auto found = looks.constFind(key);
    if (found == looks.constEnd()) {
        QPixmap look(widget->size() * key.ratio);
        look.setDevicePixelRatio(key.ratio);
        look.fill(Qt::transparent);
        QPainter painter(&look);
        painter.setFont(widget->font());
        draw(painter);
        painter.end();
        found = looks.insert(key, look);
    }
    QPainter(widget).drawPixmap(0, 0, *found);
}

} // namespace

// The grid holds some 1,400 of these, and at rest all of one caption look
// alike: that look is drawn once by the style and then copied, which spares
// laying out the caption on every paint. Pressed, checked, focused or under
// the mouse a button draws itself as usual.
void ZButton::paintEvent(QPaintEvent* event)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    constexpr auto Busy =
        QStyle::State_Sunken | QStyle::State_On | QStyle::State_HasFocus | QStyle::State_MouseOver;
    if (option.state & Busy) {
        QPushButton::paintEvent(event);
        return;
    }
    const RestingLook key{RestingLook::Button,  option.text, int(option.state),
                          palette().cacheKey(), size(),      devicePixelRatioF()};
    paintRestingLook(this, key, [&](QPainter& painter) {
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    });
}

void CountLabel::paintEvent(QPaintEvent* event)
{
    // Counts are digits and a minus sign, laid out left to right.
    if (text().isRightToLeft()) {
        QLabel::paintEvent(event);
        return;
    }
    const RestingLook key{RestingLook::Count,   text(), isEnabled() ? 1 : 0,
                          palette().cacheKey(), size(), devicePixelRatioF()};
    paintRestingLook(this, key, [&](QPainter& painter) {
        // As the label draws itself: no frame, margin or indent.
        const int flags =
            int(QStyle::visualAlignment(Qt::LeftToRight, alignment())) | Qt::TextForceLeftToRight;
        style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(),
                              foregroundRole());
    });
}

// Labels take the size of their text. Measuring text is most of the cost of
// building the grid, so each distinct text is measured once, by the first
// label that shows it, and every other label with that text takes the same
// size; all grid labels share one font and one look, so the sizes agree.
struct TForm1::Measures {
    QHash<QString, QSize> textSizes;
    QPalette oddRowPalette;
    QPalette evenRowPalette;
    QFontMetricsF metrics;
    qreal paddingWidth = -1;
    int textHeight = 0;

    explicit Measures(const QFont& font) : metrics(font) {}

    // A name band is as wide as its name and padding, which is measured once
    // for all rows; its height is that of every one-line label.
    QSize nameSize(const QString& name)
    {
        if (paddingWidth < 0)
            paddingWidth = metrics.horizontalAdvance(NamePadding);
        return QSize(qCeil(metrics.horizontalAdvance(name) + paddingWidth), textHeight);
    }

    void fitToText(QLabel* label)
    {
        auto found = textSizes.constFind(label->text());
        if (found == textSizes.constEnd())
            found = textSizes.insert(label->text(), label->sizeHint());
        textHeight = found->height();
        label->resize(*found);
    }
};

TForm1::TForm1(const QString& folder, QWidget* parent) : QMainWindow(parent), folder_(folder)
{
    // The font is set before any control exists, so each takes it on
    // creation rather than through a change sent to every control.
    setFont(windowFont());
    measures_ = std::make_unique<Measures>(font());
    setWindowTitle(DesignedTitle);
    resize(952, 613);

    // Without scrolling the lower rows could not be reached on a screen
    // shorter than the grid. The frameless area keeps every control at its
    // designed place while not scrolled.
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(scrollArea_);
    content_ = new QWidget;
    scrollArea_->setWidget(content_);

    Label1 = new QLabel(content_);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(312, 16, 481, 13);
    Label1->setText(RulesText);
    Label1->adjustSize();

    const auto makeCommand = [this](const QString& caption, int left, int width) {
        auto* button = new QPushButton(caption, content_);
        button->setGeometry(left, 8, width, 25);
        return button;
    };
    Button1 = makeCommand(QStringLiteral("Save"), 8, 75);
    Button2 = makeCommand(QStringLiteral("Exit"), 168, 75);
    Button3 = makeCommand(QStringLiteral("AI Randomdeck"), 853, 91);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);

    measures_->oddRowPalette = palette();
    measures_->oddRowPalette.setColor(QPalette::Window, QColor(0xDD, 0xDD, 0xDD));
    measures_->evenRowPalette = palette();
    measures_->evenRowPalette.setColor(QPalette::Window, QColor(0xBB, 0xBB, 0xBB));

    startup();
    fitContentToControls();
    // Each new control asked to be polished. Polishing them now, not when the
    // window is first shown, keeps the queue short while showing posts an
    // update for each control, since every post looks through the queue.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
}

TForm1::~TForm1() = default;

template <typename Handler> void TForm1::runHandler(Handler handler)
{
    // No error may cross the event loop: each ends its handler and is shown,
    // and the window goes on in the state the handler left.
    try {
        handler();
    } catch (const std::exception& error) {
        editor::reportError(QString::fromUtf8(error.what()), isVisible() ? this : nullptr);
    }
}

void TForm1::startup()
{
    runHandler([this] {
        if (!folder_.isEmpty())
            deck::platform::enterFolder(folder_.toLocal8Bit().toStdString());
        deck::readCardList(deck::CardFileName, cards);
        setWindowTitle(displayText(cards.entry(0)));
        random = std::make_unique<deck::ClockSeededRandom>();
        placeWindow();
        deck::loadDeckTable(deck::DeckFileName, table);
        buildHeaderLabels();
        for (int row = 1; row <= deck::CardRowCount; ++row)
            buildRow(row);
        buildEmptyButtons();
    });
}

void TForm1::placeWindow()
{
    move(-4, 10);
    wantedOuterSize_ = QSize(1100, 600);
    applyOuterSize();
}

void TForm1::applyOuterSize()
{
    if (wantedOuterSize_.isEmpty())
        return;
    const QSize frame = frameGeometry().size() - size();
    resize(wantedOuterSize_ - frame);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The window system tells the frame's size only once the window is shown.
    if (!event->spontaneous() && !wantedOuterSize_.isEmpty())
        QMetaObject::invokeMethod(
            this,
            [this] {
                applyOuterSize();
                wantedOuterSize_ = QSize();
            },
            Qt::QueuedConnection);
}

void TForm1::buildHeaderLabels()
{
    for (int i = 1; i <= 15; ++i) {
        auto* label = new QLabel(content_);
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(i == 1 ? 5 : 60 * i + 85, 90, 60, 20);
        if (i >= 3 && i <= 14)
            label->setText(QStringLiteral("PAL ") + QString::number(i - 2));
        else if (i == 15)
            label->setText(QStringLiteral(" AI"));
        measures_->fitToText(label);
        headerLabels[i] = label;
    }
    headerLabels[1]->setText(QStringLiteral("     "));
    measures_->fitToText(headerLabels[1]);
    headerLabels[2]->setText(QStringLiteral("Default"));
    measures_->fitToText(headerLabels[2]);
}

void TForm1::buildRow(int row)
{
    if (!cards.hasCard(row))
        return;
    const int top = rowTop(row);

    // Built first, so the band lies under the row's counts and buttons.
    const QString cardName = displayText(cards.entry(row));
    auto* name = new NameLabel(cardName, measures_->nameSize(cardName), content_);
    name->move(5, top);
    name->setAutoFillBackground(true);
    name->setPalette(row % 2 == 1 ? measures_->oddRowPalette : measures_->evenRowPalette);
    nameLabels[row] = name;

    static const QString plus = QStringLiteral("+");
    static const QString minus = QStringLiteral("-");
    for (int d = 1; d <= deck::DeckCount; ++d) {
        auto* count = new CountLabel(content_);
        count->setTextFormat(Qt::PlainText);
        count->setGeometry(countLeft(d), top, 40, 10);
        count->setText(QString::number(table.count(row, d)));
        measures_->fitToText(count);
        countLabels[row][d] = count;

        auto* add = new ZButton(row, d, content_);
        add->setGeometry(plusLeft(d), top, 10, 10);
        add->setText(plus);
        connect(add, &QPushButton::clicked, this, [this, add] { addclick(add); });
        plusButtons[row][d] = add;

        auto* remove = new ZButton(row, d, content_);
        remove->setGeometry(minusLeft(d), top, 10, 10);
        remove->setText(minus);
        connect(remove, &QPushButton::clicked, this, [this, remove] { subclick(remove); });
        minusButtons[row][d] = remove;
    }
}

void TForm1::buildEmptyButtons()
{
    for (int d = 1; d <= deck::DeckCount; ++d) {
        auto* button = new DButton(d, content_);
        button->setGeometry(plusLeft(d), 50, 60, 30);
        button->setText(QStringLiteral("Empty"));
        connect(button, &QPushButton::clicked, this, [this, button] { delclick(button); });
        emptyButtons[d] = button;
    }
}

// The content is as large as the controls reach, except that the name bands,
// which run past deck 14, are cut at its right edge: a window of the
// start-up size then needs no horizontal scroll bar.
void TForm1::fitContentToControls()
{
    int right = 0;
    int bottom = 0;
    const auto& bands = nameLabels;
    for (QObject* child : content_->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr)
            continue;
        const QRect place = widget->geometry();
        bottom = std::max(bottom, place.y() + place.height());
        if (std::find(bands.begin(), bands.end(), widget) == bands.end())
            right = std::max(right, place.x() + place.width());
    }
    content_->resize(right, bottom);
}

void TForm1::showCells(const deck::CellList& cells)
{
    for (const deck::Cell& cell : cells) {
        CountLabel* label = countLabels[cell.row][cell.deck];
        if (label == nullptr)
            continue;
        label->setText(QString::number(table.count(cell.row, cell.deck)));
        measures_->fitToText(label);
    }
}

deck::RandomSource& TForm1::randomSource()
{
    // Start-up seeds it; it is made here only when start-up stopped before.
    if (!random)
        random = std::make_unique<deck::ClockSeededRandom>();
    return *random;
}

void TForm1::saveAndEnd()
{
    deck::saveDecks(cards, table);
    // The loop stops once this handler has returned.
    QCoreApplication::exit(0);
}

void TForm1::Button1Click()
{
    runHandler([this] { saveAndEnd(); });
}

void TForm1::Button2Click()
{
    QCoreApplication::exit(0);
}

void TForm1::Button3Click()
{
    runHandler([this] {
        deck::fillAiDeck(cards, table, randomSource());
        saveAndEnd();
    });
}

void TForm1::addclick(ZButton* sender)
{
    runHandler([&] { showCells(deck::addCopy(table, sender->row, sender->column)); });
}

void TForm1::subclick(ZButton* sender)
{
    runHandler([&] { showCells(deck::removeCopy(table, sender->row, sender->column)); });
}

void TForm1::delclick(DButton* sender)
{
    runHandler([&] { showCells(deck::emptyDeck(cards, table, sender->column)); });
}
