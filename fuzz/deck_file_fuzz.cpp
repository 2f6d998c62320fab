// Loads any bytes as a deck file, validates the decks against a card list and
// builds the state text, checking what Save promises about both.
//
// The first input byte picks the card list: 0 a fixed list of 50 cards;
// 1 one whose rows are missing, plain, barred or hold line breaks, picked by
// the next 50 bytes; 2 the rest of the input split as a card list, which may
// hold fewer than 51 entries. The rest of the input is the deck file.
#include "card_list.h"
#include "deck_error.h"
#include "deck_table.h"
#include "fuzz_check.h"
#include "save.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

deck::CardList fixedCards()
{
    deck::CardList cards;
    cards.append("Title");
    for (int k = 1; k <= deck::CardRowCount; ++k)
        cards.append("Card" + std::to_string(k));
    return cards;
}

deck::CardList pickedCards(const std::string& kinds)
{
    deck::CardList cards;
    cards.append("Title");
    for (int k = 1; k <= deck::CardRowCount; ++k) {
        unsigned kind = static_cast<std::size_t>(k - 1) < kinds.size()
                            ? static_cast<unsigned char>(kinds[static_cast<std::size_t>(k - 1)]) % 4
                            : 1;
        const std::string number = std::to_string(k);
        switch (kind) {
        case 0:
            cards.append("");
            break;
        case 1:
            cards.append("Card" + number);
            break;
        case 2:
            cards.append("*Barred" + number);
            break;
        default:
            cards.append("Two\r\nlines\r" + number + "\n");
            break;
        }
    }
    return cards;
}

// The deck total as a wrapping 32-bit sum, worked out apart from the core.
std::int32_t total(const deck::DeckTable& table, int d)
{
    std::uint32_t sum = 0;
    for (int k = 1; k <= deck::CardRowCount; ++k)
        sum += static_cast<std::uint32_t>(table.count(k, d));
    return static_cast<std::int32_t>(sum);
}

// Lines end in CRLF except the last, which ends in a lone CR; any other CR
// or LF breaks the format and yields no count.
long countLines(const std::string& text)
{
    if (text.empty() || text.back() != '\r')
        return -1;
    long lines = 1;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '\r') {
            if (text[i + 1] != '\n')
                return -1;
            ++lines;
            ++i;
        } else if (text[i] == '\n') {
            return -1;
        }
    }
    return lines;
}

void checkDeckFile(const std::string& bytes)
{
    const deck::DeckTable loaded = deck::decodeDeckFile(bytes);
    std::string expected = bytes.substr(0, deck::DeckFileSize);
    expected.resize(deck::DeckFileSize, '\0');
    FUZZ_CHECK(deck::encodeDeckFile(loaded) == expected);
}

void checkSave(const deck::CardList& cards, deck::DeckTable table)
{
    try {
        deck::validateDecks(cards, table);
    } catch (const deck::DeckError&) {
        FUZZ_CHECK(cards.size() <= deck::CardRowCount);
        return;
    }
    FUZZ_CHECK(cards.size() > deck::CardRowCount);

    long written = 0;
    for (int d = 1; d <= deck::DeckCount; ++d) {
        int kinds = 0;
        bool reset = true; // as validation leaves a deck it had to reset
        for (int k = 1; k <= deck::CardRowCount; ++k) {
            const bool usable = cards.hasCard(k) && !cards.isBarred(k);
            if (!usable)
                FUZZ_CHECK(table.count(k, d) == 0);
            kinds += table.count(k, d) > 0 ? 1 : 0;
            reset = reset && table.count(k, d) == (d == deck::DefaultDeck && usable ? 1 : 0);
        }
        FUZZ_CHECK(reset || (total(table, d) >= 5 && kinds >= 5));
        written += total(table, d) > 0 ? 1 : 0;
    }

    const std::string text = deck::buildStateText(cards, table);
    FUZZ_CHECK(countLines(text) == 8 + 250 * written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0: {
        checkDeckFile(input);
        checkSave(fixedCards(), deck::decodeDeckFile(input));
        break;
    }
    case 1: {
        const std::string kinds = input.substr(0, input.size() < 50 ? input.size() : 50);
        const std::string bytes = input.substr(kinds.size());
        checkDeckFile(bytes);
        checkSave(pickedCards(kinds), deck::decodeDeckFile(bytes));
        break;
    }
    default: {
        deck::CardList cards;
        deck::splitCardList(input, cards, deck::CodePage::fromNumber(932));
        checkDeckFile(input);
        checkSave(cards, deck::decodeDeckFile(input));
        break;
    }
    }
    return 0;
}
