#pragma once

#include <QString>

// A message as the error box shows it, with the system's wording of its
// reason put for "%2": a full stop follows unless the reason ends in one, its
// own language's (a Japanese system's "。") among them.
inline QString shownMessage(const char* format, const char* reason)
{
    QString text = QString::fromUtf8(format).replace(QStringLiteral("%2"), QString::fromLocal8Bit(reason));
    const QChar last = text.back();
    if (last.unicode() > u'.' && last != u'\u3002' && last != u'\uFF01' && last != u'\uFF1F')
        text += u'.';
    return text;
}
