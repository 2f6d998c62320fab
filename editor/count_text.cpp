#include "count_text.h"

#include <QStringList>

#include <limits>

namespace editor {

std::optional<std::int32_t> readCount(const QString& text)
{
    // Digits only: toLongLong would also take a sign, spaces or "0x".
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const qint64 value = text.toLongLong();
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int32_t(value);
}

std::optional<CountRows> readCountRows(const QString& text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (lines.endsWith(u'\n'))
        lines.chop(1);
    if (lines.isEmpty())
        return std::nullopt;
    CountRows rows;
    for (const QString& line : lines.split(u'\n')) {
        std::vector<std::int32_t>& row = rows.emplace_back();
        for (const QString& value : line.split(u'\t')) {
            const std::optional<std::int32_t> count = readCount(value);
            if (!count)
                return std::nullopt;
            row.push_back(*count);
        }
    }
    return rows;
}

QString countRowsText(const CountRows& rows)
{
    QString text;
    for (const std::vector<std::int32_t>& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                text += u'\t';
            text += QString::number(row[i]);
        }
        text += u'\n';
    }
    return text;
}

} // namespace editor
