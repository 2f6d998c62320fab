/*
 * Finds the POSIX system code page from the character set of the environment's locale. Both the
 * charset name and the code page are worked out once, on first use, and kept for the life of the
 * program.
 */
#include "system_code_page.h"

#include "charset_names.h"

#include <langinfo.h>
#include <locale.h>

namespace deck {
namespace platform {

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
        // This is the codeset name of plain ASCII, used when no locale can be built from the
        // environment.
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
} // namespace platform
} // namespace deck
