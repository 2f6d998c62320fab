/*
 * Decodes by the system code page, the way file paths are decoded.
 */
#include "text_decoding.h"

#include "system_code_page.h"

namespace deck {
namespace platform {

std::string decodeForDisplay(const std::string& bytes)
{
    return decodeForDisplay(bytes, systemCodePage());
}

} // namespace platform
} // namespace deck
