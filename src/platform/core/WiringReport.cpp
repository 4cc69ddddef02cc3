/*
 * Logs the first empty reference found under a name and stays silent for that name afterwards; the
 * result tells the caller whether the reference is set.
 */
#include "platform/core/WiringReport.h"

#include <algorithm>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

bool WiringReport::check(const void* reference, const Component& owner, std::string_view name) {
    if (reference) return true;
    if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
        // Keeps a view, not a copy: the characters of the name must outlive this report.
        reported_.push_back(name);
        Log::info(owner.gameObject().path() + ": " + std::string(owner.typeName()) + "." + std::string(name) +
                  " is not wired");
    }
    return false;
}

}  // namespace platform
