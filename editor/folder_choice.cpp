#include "folder_choice.h"

#include "sentences.h"
#include "shown_text.h"
#include "window_setup.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

namespace editor {

namespace {

FolderChooser& currentChooser()
{
    static FolderChooser chooser;
    return chooser;
}

// A file name as the system compares it.
#ifdef _WIN32
constexpr Qt::CaseSensitivity NameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity NameCase = Qt::CaseSensitive;
#endif

const QString RecentKey = QStringLiteral("recentFolders");
const QString FolderKey = QStringLiteral("folder");

// On POSIX the folder's bytes as they are, whatever the locale; on Windows
// its UTF-16.
QVariant stored(const FolderName& folder)
{
#ifdef _WIN32
    return QString::fromStdWString(folder);
#else
    return QByteArray::fromStdString(folder);
#endif
}

FolderName unstored(const QVariant& value)
{
#ifdef _WIN32
    return value.toString().toStdWString();
#else
    return value.toByteArray().toStdString();
#endif
}

std::vector<FolderName> storedFolders(QSettings& settings)
{
    std::vector<FolderName> folders;
    const int count = settings.beginReadArray(RecentKey);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        folders.push_back(unstored(settings.value(FolderKey)));
    }
    settings.endArray();
    return folders;
}

bool sameFolder(const FolderName& a, const FolderName& b)
{
#ifdef _WIN32
    return QString::fromStdWString(a).compare(QString::fromStdWString(b), Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

} // namespace

FolderName folderNamed(const QString& path)
{
#ifdef _WIN32
    return QDir::toNativeSeparators(path).toStdWString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

QString shownFolder(const FolderName& folder)
{
#ifdef _WIN32
    return QString::fromStdWString(folder);
#else
    return shownSystemText(folder);
#endif
}

QString chooseFolder(QWidget* parent, bool besideIt)
{
    QDir start = QDir::current();
    if (besideIt)
        start.cdUp();
    if (currentChooser())
        return currentChooser()(start.absolutePath());
    return QFileDialog::getExistingDirectory(parent, chooseFolderTitle(), start.absolutePath());
}

void setFolderChooser(FolderChooser chooser)
{
    currentChooser() = std::move(chooser);
}

std::optional<QString> droppedFolder(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls() || data->urls().isEmpty())
        return std::nullopt;
    const QUrl url = data->urls().front();
    if (!url.isLocalFile())
        return std::nullopt;
    const QFileInfo file(url.toLocalFile());
    if (file.isDir())
        return file.absoluteFilePath();
    if (file.isFile() && file.fileName().compare(QLatin1String(deck::CardFileName), NameCase) == 0)
        return file.absolutePath();
    return std::nullopt;
}

std::vector<FolderName> recentFolders()
{
    QSettings settings = userSettings();
    std::vector<FolderName> shown;
    for (const FolderName& folder : storedFolders(settings)) {
        if (int(shown.size()) < MaxRecentFolders && deck::platform::isFolder(folder))
            shown.push_back(folder);
    }
    return shown;
}

void rememberFolder(const FolderName& folder)
{
    if (folder.empty())
        return;
    QSettings settings = userSettings();
    const std::vector<FolderName> earlierOnes = storedFolders(settings);
    // The same folder opened again changes nothing: nothing is written.
    if (!earlierOnes.empty() && sameFolder(earlierOnes.front(), folder))
        return;
    // Those gone are let go here too, so that they leave room for others.
    std::vector<FolderName> kept{folder};
    for (const FolderName& earlier : earlierOnes) {
        if (int(kept.size()) < MaxRecentFolders && !sameFolder(earlier, folder) &&
            deck::platform::isFolder(earlier))
            kept.push_back(earlier);
    }
    settings.remove(RecentKey);
    settings.beginWriteArray(RecentKey, int(kept.size()));
    for (std::size_t i = 0; i < kept.size(); ++i) {
        settings.setArrayIndex(int(i));
        settings.setValue(FolderKey, stored(kept[i]));
    }
    settings.endArray();
}

} // namespace editor
