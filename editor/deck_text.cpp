#include "deck_text.h"

#include "count_text.h"

namespace deck_text {

QString blockName(int deck)
{
    if (deck == deck::DefaultDeck)
        return QStringLiteral("Default");
    if (deck == deck::AiDeck)
        return QStringLiteral("AI");
    return QStringLiteral("PAL %1").arg(deck - 1);
}

QString deckText(int deck, const QStringList& names, const deck::DeckTable& table)
{
    QString text = QStringLiteral("// ") + blockName(deck) + u'\n';
    for (int row = 1; row <= deck::CardRowCount && row < names.size(); ++row) {
        const std::int32_t count = table.count(row, deck);
        if (!names[row].isEmpty() && count > 0)
            text += QString::number(count) + u' ' + names[row] + u'\n';
    }
    return text;
}

QString allDecksText(const QStringList& names, const deck::DeckTable& table)
{
    QStringList blocks;
    for (int deck = 1; deck <= deck::DeckCount; ++deck) {
        for (int row = 1; row <= deck::CardRowCount && row < names.size(); ++row) {
            if (!names[row].isEmpty() && table.count(row, deck) > 0) {
                blocks << deckText(deck, names, table);
                break;
            }
        }
    }
    return blocks.join(u'\n');
}

namespace {

// A count as the grid takes it: a whole number from 0 to 2147483647.
bool readCount(const QString& digits, std::int32_t& count)
{
    const std::optional<std::int32_t> read = editor::readCount(digits);
    if (read)
        count = *read;
    return read.has_value();
}

// The count and name of a line, in either order.
struct Parsed {
    std::int32_t count = 0;
    QString name;
};
QList<Parsed> readings(const QString& line)
{
    QList<Parsed> found;
    Parsed parsed;
    // "N Name" and "Nx Name"
    qsizetype digits = 0;
    while (digits < line.size() && line[digits].isDigit() && line[digits].unicode() < 128)
        ++digits;
    qsizetype after = digits;
    if (after < line.size() && (line[after] == u'x' || line[after] == u'X'))
        ++after;
    if (digits > 0 && after < line.size() && line[after].isSpace() &&
        readCount(line.left(digits), parsed.count)) {
        parsed.name = line.mid(after).trimmed();
        found << parsed;
    }
    // "Name xN"
    qsizetype start = line.size();
    while (start > 0 && line[start - 1].isDigit() && line[start - 1].unicode() < 128)
        --start;
    if (start < line.size() && start >= 3 && (line[start - 1] == u'x' || line[start - 1] == u'X') &&
        line[start - 2].isSpace() && readCount(line.mid(start), parsed.count)) {
        parsed.name = line.left(start - 2).trimmed();
        if (!parsed.name.isEmpty())
            found << parsed;
    }
    return found;
}

class DeckReader {
public:
    DeckReader(const QStringList& names, ReadText& out) : names_(names), out_(out) {}

    void begin(int deck)
    {
        deck_ = deck;
        taken_.assign(deck::CardRowCount + 1, false);
        ReadDeck& read = out_.decks[deck];
        read = ReadDeck{};
        for (int row = 1; row <= deck::CardRowCount && row < names_.size(); ++row) {
            if (!names_[row].isEmpty())
                read.counts.push_back({row, 0});
        }
    }
    bool inBlock() const { return deck_ != 0; }

    void line(int number, const QString& line)
    {
        const QList<Parsed> found = readings(line);
        if (found.isEmpty()) {
            out_.problems << Problem{number, Problem::Kind::NotUnderstood, line};
            return;
        }
        // The first reading that names a card left holds.
        for (const Parsed& parsed : found) {
            if (const int row = freeRow(parsed.name); row != 0) {
                taken_[row] = true;
                ReadDeck& read = out_.decks[deck_];
                for (deck::WantedCount& wanted : read.counts) {
                    if (wanted.row == row)
                        wanted.count = parsed.count;
                }
                read.understood = true;
                return;
            }
        }
        out_.problems << Problem{number, Problem::Kind::NoSuchCard, line};
    }

private:
    int freeRow(const QString& name) const
    {
        for (int row = 1; row <= deck::CardRowCount && row < names_.size(); ++row) {
            if (!taken_[row] && !names_[row].isEmpty() && names_[row] == name)
                return row;
        }
        return 0;
    }

    const QStringList& names_;
    ReadText& out_;
    int deck_ = 0;
    std::vector<bool> taken_;
};

// Calls each with the line's number from 1 and the line without its ends'
// white space, for lines that are neither blank nor "//" lines; header for
// "//" lines.
template <typename Line, typename Header> void forEachLine(const QString& text, Line line, Header header)
{
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines[i].trimmed();
        if (trimmed.isEmpty())
            continue;
        if (trimmed.startsWith(QStringLiteral("//")))
            header(trimmed.mid(2).trimmed());
        else
            line(i + 1, trimmed);
    }
}

} // namespace

ReadText readDeckText(int deck, const QString& text, const QStringList& names)
{
    ReadText out;
    DeckReader reader(names, out);
    reader.begin(deck);
    forEachLine(
        text, [&](int number, const QString& line) { reader.line(number, line); }, [](const QString&) {});
    return out;
}

ReadText readDecksText(const QString& text, const QStringList& names)
{
    ReadText out;
    DeckReader reader(names, out);
    forEachLine(
        text,
        [&](int number, const QString& line) {
            if (reader.inBlock())
                reader.line(number, line);
            else
                out.problems << Problem{number, Problem::Kind::NotUnderstood, line};
        },
        [&](const QString& header) {
            for (int deck = 1; deck <= deck::DeckCount; ++deck) {
                if (header.compare(blockName(deck), Qt::CaseInsensitive) == 0)
                    reader.begin(deck);
            }
        });
    return out;
}

} // namespace deck_text
