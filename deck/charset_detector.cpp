// The detector's guess at the character set of a text, by uchardet.
#include "charset_detector.h"

#include "charset_names.h"

#include <uchardet.h>

#include <memory>
#include <type_traits>

namespace deck {
namespace platform {
namespace detail {

namespace {

struct DetectorDeleter {
    void operator()(uchardet_t detector) const { uchardet_delete(detector); }
};

} // namespace

unsigned detectedCodePage(const std::string& text)
{
    std::unique_ptr<std::remove_pointer_t<uchardet_t>, DetectorDeleter> detector(uchardet_new());
    if (!detector || uchardet_handle_data(detector.get(), text.data(), text.size()) != 0)
        return 0;
    uchardet_data_end(detector.get());
    return codePageNumberOfCharset(uchardet_get_charset(detector.get()));
}

} // namespace detail
} // namespace platform
} // namespace deck
