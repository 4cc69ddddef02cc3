/*
 * Gives LeakSanitizer its suppression list and pins the loaded driver libraries, so that their
 * blocks can still be matched by library name.
 */
#include "platform/backend/sdl/SystemLeaks.h"

#include <dlfcn.h>
#include <link.h>

#include <string_view>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOULRUN_LEAK_CHECKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SOULRUN_LEAK_CHECKS 1
#endif

#ifdef SOULRUN_LEAK_CHECKS
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:_dri.so\n";
}
#endif

namespace platform {

void keepGlDriverLoadedForLeakChecks() {
#ifdef SOULRUN_LEAK_CHECKS
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            // RTLD_NOLOAD maps nothing new and only reaches the copy already loaded; RTLD_NODELETE
            // then keeps it mapped through later dlclose calls.
            if (name.ends_with("_dri.so")) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

}  // namespace platform
