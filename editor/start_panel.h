#pragma once

#include "folder_choice.h"

#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QPushButton;

// Shown in place of the grid while the window holds no character: what the
// editor needs, a button that opens the folder dialog, and the folders
// opened lately, each a button that opens it. Tab and screen readers reach
// every button; each recent folder's is named "Open" and the folder.
class StartPanel : public QWidget {
    Q_OBJECT
public:
    explicit StartPanel(QWidget* parent = nullptr);

    // The folders offered from now on, most recent first; those after the
    // first MaxRecentFolders are not shown.
    void setRecentFolders(const std::vector<deck::platform::FolderName>& folders);

    QPushButton* openButton() const { return open_; }
    // The buttons shown, in Tab order.
    QList<QWidget*> shownButtons() const;

signals:
    // The open button, and a recent folder's button.
    void openWanted();
    void recentChosen(const deck::platform::FolderName& folder);

private:
    QLabel* needs_;
    QPushButton* open_;
    QLabel* recentHeading_;
    // Made once and shown as there are folders.
    std::array<QPushButton*, editor::MaxRecentFolders> recent_{};
    std::vector<deck::platform::FolderName> folders_;
};
