/*
 * Polls two keys every frame and awards gold or experience through the game's own systems, first
 * storing the amount in the system and then calling its award method.
 */
#include "progression/Cheats.h"

#include "platform/core/GameObject.h"
#include "platform/core/Keyboard.h"
#include "platform/scene/ComponentRegistry.h"
#include "progression/GOLDsystem.h"
#include "progression/XPsystem.h"

void Cheats::describe(platform::Schema<Cheats>& s) {
    s.ref("goldSystem", &Cheats::goldSystem).ref("xpSystem", &Cheats::xpSystem).ref("hint", &Cheats::hint);
}

void Cheats::awake() {
    if (hint) hint->setActive(allowed);
}

void Cheats::update() {
    if (!allowed) return;
    using platform::Key;
    using platform::Keyboard;
    // The key is tested first, so the wiring check runs only on a press, not every frame.
    if (Keyboard::wasPressed(Key::G) && wiring_.check(goldSystem, *this, "goldSystem")) {
        goldSystem->awardGold = goldPerKey;
        goldSystem->AddGold();
    }
    if (Keyboard::wasPressed(Key::X) && wiring_.check(xpSystem, *this, "xpSystem")) {
        xpSystem->awardXp = experiencePerKey;
        xpSystem->AwardValue(shownExperiencePerKey);
    }
}

SOULRUN_COMPONENT(Cheats)
