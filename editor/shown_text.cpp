#include "shown_text.h"

#include "card_encoding.h"

namespace editor {

QString cutText(const QString& text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    const qsizetype cut = limit > 0 && text[limit - 1].isHighSurrogate() ? limit - 1 : limit;
    return text.left(cut) + QChar(0x2026);
}

QString shownEntry(const deck::CardList& cards, int entry)
{
    return QString::fromUtf8(deck::platform::decodeForDisplay(cards.entry(entry), cards.codePage()));
}

QString shownSystemText(const std::string& bytes)
{
    return QString::fromUtf8(deck::platform::decodeForDisplay(bytes));
}

} // namespace editor
