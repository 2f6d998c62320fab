// The parts of the platform layer that are the same on every system.
#include "platform_detail.h"
#include "save_journal.h"

namespace deck {
namespace platform {

namespace {
// When set, the bytes that all later writes together may still pass; allowedWriteLength counts it
// down, and nullopt means no limit.
std::optional<std::size_t> writeBudget;
SaveStepWatcher stepWatcher;
// Counts the steps passed to the watcher, so each step gets the next number.
int stepsTaken = 0;
} // namespace

void watchSaveStepsForTesting(SaveStepWatcher watcher)
{
    stepWatcher = std::move(watcher);
    // Resets the count so that the first step after a new watcher is numbered 1.
    stepsTaken = 0;
}

void failWritesAfterForTesting(std::optional<std::size_t> bytes)
{
    writeBudget = bytes;
}

std::string decodeForDisplay(const std::string& bytes)
{
    // Decodes with the code page that systemCodePage reports for this machine.
    return decodeForDisplay(bytes, systemCodePage());
}

namespace detail {

void saveStep(const std::string& what)
{
    if (stepWatcher)
        stepWatcher(++stepsTaken, what);
}

std::size_t allowedWriteLength(std::size_t wanted)
{
    if (!writeBudget)
        return wanted;
    // With a budget of 10 and 4 wanted, this allows 4 and leaves 6. Once the budget reaches 0,
    // every call returns 0, which writeAll turns into a disk-full error.
    std::size_t allowed = wanted < *writeBudget ? wanted : *writeBudget;
    *writeBudget -= allowed;
    return allowed;
}

bool isValidUtf8(const std::string& bytes)
{
    std::size_t i = 0, n = bytes.size();
    while (i < n) {
        auto c = static_cast<unsigned char>(bytes[i]);
        std::size_t len;
        std::uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + len > n)
            return false;
        for (std::size_t k = 1; k < len; ++k) {
            auto t = static_cast<unsigned char>(bytes[i + k]);
            if ((t & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (t & 0x3F);
        }
        // Rejects overlong three- and four-byte forms, UTF-16 surrogates and code points above
        // U+10FFFF. For example, E0 80 80 decodes to 0 and fails.
        if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += len;
    }
    return true;
}

void appendUtf8(std::string& out, std::uint32_t cp)
{
    // Chooses 1 to 4 bytes by range. For example, 0xE9 becomes C3 A9.
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string decodeWindows1252(const std::string& bytes)
{
    // 0x80 to 0x9F; the five unassigned bytes keep their C1 code points.
    static const std::uint16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    // A byte yields at most three UTF-8 bytes, so doubling is only a first guess at the size.
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        // Only 0x80 to 0x9F go through the table, for example 0x85 through high[5]. Every other
        // byte keeps its own value as its code point.
        appendUtf8(out, c >= 0x80 && c < 0xA0 ? high[c - 0x80] : c);
    }
    return out;
}

} // namespace detail
} // namespace platform
} // namespace deck
