#pragma once

// Which character folder the window opens next: the one the system's folder
// dialog gives (through one seam that tests replace), one dropped on the
// window, and the folders opened lately, kept in the user's settings and
// never in a character's folder.

#include "file_system.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QMimeData;
class QWidget;

namespace editor {

using deck::platform::FolderName;

// A folder as Qt names it (the dialog's answer, a dropped file's URL), as
// the system's calls take it.
FolderName folderNamed(const QString& path);
// A folder as the window shows it: on POSIX its bytes decoded as the
// system's messages are, on Windows its full Unicode name.
QString shownFolder(const FolderName& folder);

// The system's folder dialog: the native one where the platform has one.
// It starts in the working folder, or where besideIt the folder that holds
// it, among the other characters. Empty where the user chose none.
QString chooseFolder(QWidget* parent, bool besideIt);

// What tests put in place of the dialog: handed the folder it would start
// in, it answers as the dialog would. An empty chooser brings the dialog
// back.
using FolderChooser = std::function<QString(const QString& start)>;
void setFolderChooser(FolderChooser chooser);

// The folder that files dropped on the window name: a folder itself, or
// the folder of a names.txt; none for anything else.
std::optional<QString> droppedFolder(const QMimeData* data);

constexpr int MaxRecentFolders = 8;
// The character folders opened lately, most recent first: those that are
// still there, at most MaxRecentFolders.
std::vector<FolderName> recentFolders();
// Puts the folder first among them.
void rememberFolder(const FolderName& folder);

} // namespace editor
