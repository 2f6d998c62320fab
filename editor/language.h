#pragma once

// The language of the window's texts: English as written in the code, or a
// translation built into the program (translations/), with Qt's own texts
// (the message boxes' buttons) in the same language.

#include <QString>
#include <QStringList>

namespace editor {

// The languages the program shows, by their ISO 639 code: English, then
// those it has a translation into.
QStringList shownLanguages();

// The language to show: the one asked for on the command line, or else the
// first of the user's languages (QLocale::uiLanguages(), such as "ja-JP")
// that has a translation; English for any other.
QString chooseLanguage(const QString& asked, const QStringList& uiLanguages);

// Shows the program's and Qt's texts in that language from now on. A
// translation is loaded only here, when it is used: English loads nothing.
void useLanguage(const QString& language);

// The language in use, "en" until useLanguage chooses another.
QString languageInUse();

} // namespace editor
