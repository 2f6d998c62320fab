#include "system_error.h"

#include <cerrno>
#include <cstring>

namespace deck {
namespace platform {
namespace detail {

std::string systemErrorText(int error)
{
    return std::strerror(error);
}

std::string accessDeniedText()
{
    return systemErrorText(EACCES);
}

} // namespace detail
} // namespace platform
} // namespace deck
