/*
 * Hides its own object and logs a line when OffYourSelf is called, a method the schema exposes
 * under that name.
 */
#include "progression/Plashka_For_Magazine.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"

void Plashka_For_Magazine::describe(platform::Schema<Plashka_For_Magazine>& s) {
    s.call("OffYourSelf", &Plashka_For_Magazine::OffYourSelf);
}

void Plashka_For_Magazine::OffYourSelf() {
    gameObject().setActive(false);
    platform::Log::info("Off plashka");
}

SOULRUN_COMPONENT(Plashka_For_Magazine)
