#pragma once

// The detector's guess at the character set of a text.

#include <string>

namespace deck {
namespace platform {
namespace detail {

// The code page the detector takes text for, 0 where it finds none that
// has a number.
unsigned detectedCodePage(const std::string& text);

} // namespace detail
} // namespace platform
} // namespace deck
