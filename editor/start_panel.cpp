#include "start_panel.h"

#include "folder_choice.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A recent folder's button is no wider than this; the middle of a longer
// name gives way, as its start and its last folder tell it apart.
constexpr int FolderButtonTextWidth = 600;

// A button shows a name's "&" rather than taking it for a mnemonic.
QString buttonText(const QString& text)
{
    return QString(text).replace(u'&', QStringLiteral("&&"));
}

} // namespace

StartPanel::StartPanel(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(tr("Open a character"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    const QString needs = tr("This editor needs a character folder holding names.txt and deck.dat.");
    needs_ = new QLabel(needs, this);
    needs_->setTextFormat(Qt::PlainText);
    layout->addWidget(needs_);

    open_ = new QPushButton(tr("Open a character folder\u2026"), this);
    // Read after the button's name, as the label beside it is not.
    open_->setAccessibleDescription(needs);
    layout->addWidget(open_, 0, Qt::AlignLeft);
    connect(open_, &QPushButton::clicked, this, &StartPanel::openWanted);

    layout->addSpacing(open_->sizeHint().height() / 2);
    recentHeading_ = new QLabel(tr("Folders opened lately:"), this);
    recentHeading_->setTextFormat(Qt::PlainText);
    layout->addWidget(recentHeading_);
    for (std::size_t i = 0; i < recent_.size(); ++i) {
        auto* button = new QPushButton(this);
        layout->addWidget(button, 0, Qt::AlignLeft);
        connect(button, &QPushButton::clicked, this, [this, i] {
            if (i < folders_.size())
                emit recentChosen(folders_[i]);
        });
        recent_[i] = button;
    }
    setRecentFolders({});
}

void StartPanel::setRecentFolders(const std::vector<deck::platform::FolderName>& folders)
{
    folders_.assign(folders.begin(), folders.begin() + std::min(folders.size(), recent_.size()));
    const QFontMetrics metrics(font());
    for (std::size_t i = 0; i < recent_.size(); ++i) {
        QPushButton* button = recent_[i];
        const bool shown = i < folders_.size();
        if (shown) {
            const QString folder = editor::shownFolder(folders_[i]);
            button->setText(buttonText(metrics.elidedText(folder, Qt::ElideMiddle, FolderButtonTextWidth)));
            button->setAccessibleName(tr("Open %1").arg(folder));
            button->setToolTip(folder);
        }
        button->setVisible(shown);
    }
    recentHeading_->setVisible(!folders_.empty());
}

QList<QWidget*> StartPanel::shownButtons() const
{
    QList<QWidget*> buttons{open_};
    for (std::size_t i = 0; i < folders_.size(); ++i)
        buttons << recent_[i];
    return buttons;
}
