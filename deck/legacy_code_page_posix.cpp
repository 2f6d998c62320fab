// Which legacy code page a card file that is not UTF-8 was written in, as
// files from Windows systems of other languages are.
#include "charset_posix.h"

#include <uchardet.h>

#include <memory>
#include <type_traits>

namespace deck {
namespace platform {
namespace detail {

namespace {

constexpr unsigned Windows1252 = 1252;
constexpr unsigned Utf8 = 65001;

struct DetectorDeleter {
    void operator()(uchardet_t detector) const { uchardet_delete(detector); }
};

} // namespace

CodePage detectLegacyCodePage(const std::string& text)
{
    std::unique_ptr<std::remove_pointer_t<uchardet_t>, DetectorDeleter> detector(uchardet_new());
    unsigned number = 0;
    if (detector && uchardet_handle_data(detector.get(), text.data(), text.size()) == 0) {
        uchardet_data_end(detector.get());
        number = codePageNumberOfCharset(uchardet_get_charset(detector.get()));
    }
    // The text is not UTF-8 whatever the detector says; a set without a
    // code page (UTF-16, EUC-TW, ...) cannot be split by its characters.
    if (number == 0 || number == Utf8)
        number = Windows1252;
    return CodePage::fromNumber(number);
}

} // namespace detail
} // namespace platform
} // namespace deck
