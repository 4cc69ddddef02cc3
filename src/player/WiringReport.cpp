/*
 * Keeps one bit per slot, so a missing reference is logged once.
 */
#include "player/WiringReport.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

bool WiringReport::check(const void* reference, const platform::Component& owner, const char* name,
                         unsigned slot) {
    if (reference) return true;
    // The mask keeps the shift below 32, so slot 33 would share bit 1 with slot 1.
    const std::uint32_t bit = 1u << (slot & 31u);
    if ((reported_ & bit) == 0) {
        reported_ |= bit;
        platform::Log::info(owner.gameObject().path() + ": " + std::string(owner.typeName()) + "." + name +
                            " is not wired");
    }
    return false;
}
