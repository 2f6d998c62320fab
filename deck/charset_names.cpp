#include "charset_names.h"

#include <cctype>
#include <cstring>

namespace deck {
namespace platform {
namespace detail {

namespace {

struct Charset {
    unsigned number;
    const char* iconvName;
    // Names it goes by, upper case without "-" and "_", space-separated.
    const char* names;
};

// GB18030 decodes every GBK byte sequence and the four-byte ones besides,
// whose second and fourth bytes the 936 lead bytes also keep together.
const Charset charsets[] = {
    {932, "CP932", "SHIFTJIS SJIS CP932 WINDOWS31J MSKANJI"},
    {936, "GB18030", "GBK CP936 GB2312 GB18030 EUCCN"},
    {949, "CP949", "UHC CP949 EUCKR"},
    {950, "CP950", "BIG5 CP950 BIG5HKSCS"},
    // Every byte of a multi-byte character is above 127, so the names split
    // as plain bytes.
    {20932, "EUC-JP", "EUCJP"},
    {874, "CP874", "CP874 WINDOWS874 TIS620"},
    {1250, "CP1250", "CP1250 WINDOWS1250"},
    {1251, "CP1251", "CP1251 WINDOWS1251"},
    {1252, "CP1252", "CP1252 WINDOWS1252"},
    {1253, "CP1253", "CP1253 WINDOWS1253"},
    {1254, "CP1254", "CP1254 WINDOWS1254"},
    {1255, "CP1255", "CP1255 WINDOWS1255"},
    {1256, "CP1256", "CP1256 WINDOWS1256"},
    {1257, "CP1257", "CP1257 WINDOWS1257"},
    {1258, "CP1258", "CP1258 WINDOWS1258"},
    {28591, "ISO-8859-1", "ISO88591 LATIN1"},
    {28592, "ISO-8859-2", "ISO88592 LATIN2"},
    {28593, "ISO-8859-3", "ISO88593"},
    {28594, "ISO-8859-4", "ISO88594"},
    {28595, "ISO-8859-5", "ISO88595"},
    {28596, "ISO-8859-6", "ISO88596"},
    {28597, "ISO-8859-7", "ISO88597"},
    {28598, "ISO-8859-8", "ISO88598"},
    {28599, "ISO-8859-9", "ISO88599"},
    {28603, "ISO-8859-13", "ISO885913"},
    {28605, "ISO-8859-15", "ISO885915"},
    {852, "IBM852", "IBM852 CP852"},
    {855, "IBM855", "IBM855 CP855"},
    {866, "IBM866", "IBM866 CP866"},
    {20866, "KOI8-R", "KOI8R"},
    {21866, "KOI8-U", "KOI8U"},
    {10007, "MAC-CYRILLIC", "MACCYRILLIC"},
    {10029, "MAC-CENTRALEUROPE", "MACCENTRALEUROPE"},
    {65001, "UTF-8", "UTF8"},
    // What the C locale gives; names in it are shown as UTF-8 is.
    {20127, "US-ASCII", "ANSIX3.41968 ASCII USASCII"},
};

std::string normalized(const std::string& name)
{
    std::string out;
    for (char c : name)
        if (c != '-' && c != '_')
            out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return out;
}

bool hasName(const Charset& charset, const std::string& name)
{
    const char* names = charset.names;
    while (*names != '\0') {
        std::size_t length = std::strcspn(names, " ");
        if (name.size() == length && name.compare(0, length, names, length) == 0)
            return true;
        names += length;
        names += *names == ' ' ? 1 : 0;
    }
    return false;
}

} // namespace

unsigned codePageNumberOfCharset(const std::string& charset)
{
    const std::string name = normalized(charset);
    for (const Charset& known : charsets)
        if (hasName(known, name))
            return known.number;
    return 0;
}

std::string charsetOfCodePage(unsigned number)
{
    for (const Charset& known : charsets)
        if (known.number == number)
            return known.iconvName;
    return std::string();
}

} // namespace detail
} // namespace platform
} // namespace deck
