/*
 * Hides its object on enabling once the integer stored under prefKey is non-zero. Seen stores 1
 * there but leaves the object as it is, so the dismissal takes effect at the next enabling.
 */
#include "progression/ShowOnce.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/Prefs.h"

void ShowOnce::describe(platform::Schema<ShowOnce>& s) {
    s.field("prefKey", &ShowOnce::prefKey).call("Seen", &ShowOnce::Seen);
}

void ShowOnce::onEnable() {
    if (prefKey.empty()) {
        platform::Log::info(gameObject().path() + ": ShowOnce has no prefKey; the plate shows every time");
        return;
    }
    if (platform::Prefs::getInt(prefKey, 0) != 0) gameObject().setActive(false);
}

void ShowOnce::Seen() {
    if (!prefKey.empty()) platform::Prefs::setInt(prefKey, 1);
}

SOULRUN_COMPONENT(ShowOnce)
