/*
 * Joins the program's name and SOULRUN_VERSION into one literal at compile time.
 */
#include "app/AppInfo.h"

namespace app {

const char* versionLine() {
    return "soulrun " SOULRUN_VERSION;
}

}  // namespace app
