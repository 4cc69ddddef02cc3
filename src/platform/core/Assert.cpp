/*
 * Prints a failed assertion to stderr and aborts, flushing first because abort() need not flush
 * open streams.
 */
#include "platform/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace platform::detail {

void assertionFailed(const char* condition, const char* message, const char* file, int line) noexcept {
    std::fprintf(stderr, "soulrun: %s (%s:%d: %s)\n", message, file, line, condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace platform::detail
