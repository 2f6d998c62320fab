#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace editor {

// Counts as the grid takes them from the keyboard and the clipboard: whole
// numbers from 0 to 2147483647 in plain digits, nothing else.
std::optional<std::int32_t> readCount(const QString& text);

// Tab-separated counts, one line a row, as spreadsheets copy and paste them;
// "\r\n" or "\n" ends a line, and a last line ending the text is no row.
// Nothing where any value is no count or the text holds no value.
using CountRows = std::vector<std::vector<std::int32_t>>;
std::optional<CountRows> readCountRows(const QString& text);
QString countRowsText(const CountRows& rows);

} // namespace editor
