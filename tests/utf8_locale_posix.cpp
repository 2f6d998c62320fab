// The core reads the environment's locale once, at its first use. The tests
// run under a UTF-8 one, as a desktop session has, whatever the shell that
// starts them has set.
#include <cstdlib>

namespace {

const bool utf8Locale = [] {
    setenv("LC_ALL", "C.UTF-8", 1);
    return true;
}();

} // namespace
