#pragma once

#include <QString>

// A message as the error box shows it, with the system's wording of its
// reason put for "%2": a full stop follows unless the reason ends in one.
inline QString shownMessage(const char* format, const char* reason)
{
    QString text = QString::fromUtf8(format).replace(QStringLiteral("%2"), QString::fromLocal8Bit(reason));
    if (text.back().unicode() > u'.')
        text += u'.';
    return text;
}
