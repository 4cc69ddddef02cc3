/*
 * Moves gold between the registry and the counter on screen. start pulls in the registry's gold
 * and waiting award, then books the award through the same apply step that serves later gains and
 * purchases. apply adds the pending change, shows it, clears it and stores the new total.
 */
#include "progression/GOLDsystem.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "progression/Gold_manager.h"
#include "progression/PendingAwards.h"

void GOLDsystem::describe(platform::Schema<GOLDsystem>& s) {
    s.ref("_animator", &GOLDsystem::_animator)
        .ref("_aPlusGold", &GOLDsystem::_aPlusGold)
        .ref("_PlusGOLDtext", &GOLDsystem::_PlusGOLDtext)
        .ref("visualiseText", &GOLDsystem::visualiseText)
        .ref("money_sound", &GOLDsystem::money_sound)
        .field("gold", &GOLDsystem::gold)
        .field("awardGold", &GOLDsystem::awardGold)
        .call("GetValue", &GOLDsystem::GetValue)
        .call("SetValue", &GOLDsystem::SetValue)
        .call("AddGold", &GOLDsystem::AddGold)
        .call("MinusGold", &GOLDsystem::MinusGold);
}

void GOLDsystem::start() {
    GetValue();
    // With 1000 owned and 200 waiting, GetValue has shown 1000; this makes it 1200 and shows
    // "+200".
    AddGold();
    Gold_manager::currentGold = gold;
}

void GOLDsystem::GetValue() {
    // while the save file is unread the gold shown is a fresh start's, and gold paid into it would be lost
    if (Gold_manager::awardGold != 0 && PendingAwards::payable()) {
        awardGold = Gold_manager::awardGold;
        showGold();
        // Cleared once taken, so the next counter to start does not pay it again. An award that is
        // not payable yet stays in the registry.
        Gold_manager::awardGold = 0;
    }
    // a registry value of 0 leaves the scene's gold
    if (Gold_manager::currentGold != 0) {
        gold = Gold_manager::currentGold;
        showGold();
    }
}

void GOLDsystem::SetValue() {
    Gold_manager::currentGold = gold;
}

void GOLDsystem::AddGold() {
    apply(true);
}

void GOLDsystem::MinusGold() {
    apply(false);
}

void GOLDsystem::apply(bool gain) {
    // held to the int range: the debug key may be pressed any number of times
    gold = static_cast<int>(std::clamp(static_cast<long long>(gold) + awardGold,
                                       static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
    // A change of 0 plays and announces nothing, but the total below is still shown and stored. A
    // purchase of 300 arrives as -300, whose text brings its own minus sign.
    if (awardGold != 0) {
        if (gain && wiring_.check(money_sound, *this, "money_sound")) money_sound->play();
        if (wiring_.check(_animator, *this, "_animator")) _animator->play("goldUp");
        if (wiring_.check(_aPlusGold, *this, "_aPlusGold")) _aPlusGold->play("+GOLD");
        if (wiring_.check(_PlusGOLDtext, *this, "_PlusGOLDtext"))
            _PlusGOLDtext->text = (gain ? "+" : "") + std::to_string(awardGold);
    }
    // The change is used up; a caller sets it anew before each AddGold or MinusGold.
    awardGold = 0;
    showGold();
    Gold_manager::currentGold = gold;
}

void GOLDsystem::showGold() {
    if (wiring_.check(visualiseText, *this, "visualiseText")) visualiseText->text = std::to_string(gold);
}

SOULRUN_COMPONENT(GOLDsystem)
