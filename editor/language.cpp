#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace editor {

namespace {

const QString English = QStringLiteral("en");
const QString Translations = QStringLiteral(":/i18n");
const QString ProgramName = QStringLiteral("deckedit");

struct Translators {
    QString language = English;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Translators& translators()
{
    static Translators installed;
    return installed;
}

// A translation built into the program, or null where it is missing.
std::unique_ptr<QTranslator> builtIn(const QString& name, const QString& language)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name + u'_' + language, Translations))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

// Looked up alone rather than by listing them all: it is done at every
// start-up.
bool shown(const QString& language)
{
    return language == English ||
           QFile::exists(Translations + u'/' + ProgramName + u'_' + language + QStringLiteral(".qm"));
}

} // namespace

QStringList shownLanguages()
{
    QStringList languages{English};
    const QString prefix = ProgramName + u'_';
    // Matched here rather than by a name filter, which the Windows build's Qt
    // (without regular expressions) does not apply.
    const QString suffix = QStringLiteral(".qm");
    for (const QString& file : QDir(Translations).entryList(QDir::Files))
        if (file.startsWith(prefix) && file.endsWith(suffix) && file.size() > prefix.size() + suffix.size())
            languages.append(file.mid(prefix.size()).chopped(suffix.size()));
    return languages;
}

QString chooseLanguage(const QString& asked, const QStringList& uiLanguages)
{
    const QStringList wanted = asked.isEmpty() ? uiLanguages : QStringList{asked};
    for (const QString& language : wanted) {
        // "ja-JP", "ja_JP" and "ja" all ask for Japanese.
        const QString code = QLocale(language).name().section(u'_', 0, 0);
        if (shown(code))
            return code;
    }
    return English;
}

void useLanguage(const QString& language)
{
    Translators& installed = translators();
    if (language == installed.language)
        return;
    // Removed from the application as they are destroyed.
    installed.program.reset();
    installed.qt.reset();
    installed.language = English;
    if (language == English || !shown(language))
        return;
    installed.program = builtIn(ProgramName, language);
    installed.qt = builtIn(QStringLiteral("qtbase"), language);
    if (installed.program != nullptr)
        installed.language = language;
}

QString languageInUse()
{
    return translators().language;
}

} // namespace editor
