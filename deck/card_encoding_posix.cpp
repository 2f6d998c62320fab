// The POSIX side of the card file's encoding: the system's code page is the
// locale's character set, and decoding is by iconv, with Windows-1252 for
// what it refuses.
#include "card_encoding.h"

#include <cstdint>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

namespace deck {
namespace platform {

// The system's code page.

CodePage systemCodePage()
{
    static const CodePage page =
        CodePage::fromNumber(detail::codePageNumberOfCharset(detail::localeCharset()));
    return page;
}

namespace detail {

std::string localeCharset()
{
    static const std::string charset = [] {
        std::string name = "ANSI_X3.4-1968";
        locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
        if (locale != static_cast<locale_t>(nullptr)) {
            name = nl_langinfo_l(CODESET, locale);
            freelocale(locale);
        }
        return name;
    }();
    return charset;
}

} // namespace detail

// Decoding.

namespace {

bool isUtf8OrAscii(const std::string& charset)
{
    const unsigned number = detail::codePageNumberOfCharset(charset);
    return number == Utf8CodePage || number == AsciiCodePage;
}

std::string decodeWindows1252(const std::string& bytes)
{
    // 0x80 to 0x9F; the five unassigned bytes keep their C1 code points.
    static const std::uint16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        appendUtf8(out, c >= 0x80 && c < 0xA0 ? high[c - 0x80] : c);
    }
    return out;
}

} // namespace

std::string decodeForDisplay(const std::string& bytes, const CodePage& codePage)
{
    // The fallback decoder is exact for 1252; iconv's refuses its five
    // unassigned bytes.
    if (codePage.number() == 1252)
        return decodeWindows1252(bytes);
    const std::string charset =
        codePage.number() == 0 ? detail::localeCharset() : detail::charsetOfCodePage(codePage.number());
    if (charset.empty())
        return decodeWindows1252(bytes);
    if (isUtf8OrAscii(charset))
        return isValidUtf8(bytes) ? bytes : decodeWindows1252(bytes);

    iconv_t converter = iconv_open("UTF-8", charset.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1))
        return decodeWindows1252(bytes);
    std::string in = bytes;
    std::string out(bytes.size() * 4 + 4, '\0');
    char* inPtr = &in[0];
    std::size_t inLeft = in.size();
    char* outPtr = &out[0];
    std::size_t outLeft = out.size();
    std::size_t result = in.empty() ? 0 : iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1))
        return decodeWindows1252(bytes);
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace platform
} // namespace deck
