/*
 * Gives LeakSanitizer its default suppressions and pins an already loaded driver in memory.
 */
#include "SystemLeaks.h"

#include <dlfcn.h>
#include <link.h>

#include <string_view>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:_dri.so\n";
}

namespace platform::testing {

void keepGlDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            // RTLD_NOLOAD brings in no new library; RTLD_NODELETE keeps the mapped one past its
            // last dlclose.
            if (name.ends_with("_dri.so")) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace platform::testing
