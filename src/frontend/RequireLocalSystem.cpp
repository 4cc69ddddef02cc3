/*
 * Checks a card's two requirements, level and first place, and locks its play button when either
 * is not met. `start` runs both checks once, and they only ever lock: no method here makes the
 * button usable again. The animation methods test the requirements afresh when called, and leave
 * their mark in the animator's `bool1` (level) and `bool2` (record). `Both_Animation` reads those
 * marks, so it has an effect only after the other two have set them and before `time` clears them.
 */
#include "frontend/RequireLocalSystem.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "progression/DataRecord.h"
#include "progression/XPsystem.h"

void RequireLocalSystem::describe(platform::Schema<RequireLocalSystem>& s) {
    s.ref("_playButton", &RequireLocalSystem::_playButton)
        .ref("xp_system", &RequireLocalSystem::xp_system)
        .ref("_plashka", &RequireLocalSystem::_plashka)
        .field("requireLevel", &RequireLocalSystem::requireLevel)
        .ref("_lastLvlDataRecords", &RequireLocalSystem::_lastLvlDataRecords)
        .call("ReqLevel", &RequireLocalSystem::ReqLevel)
        .call("ReqRecord", &RequireLocalSystem::ReqRecord)
        .call("UsePlashka", &RequireLocalSystem::UsePlashka)
        .call("RecordReq_Animation", &RequireLocalSystem::RecordReq_Animation)
        .call("Both_Animation", &RequireLocalSystem::Both_Animation)
        .call("time", &RequireLocalSystem::time);
}

void RequireLocalSystem::start() {
    animator = getComponent<platform::Animator>();
    ReqLevel(requireLevel);
    ReqRecord();
}

bool RequireLocalSystem::levelTooLow() const {
    // An unwired `xp_system` counts as a requirement met. With `requireLevel` 5, level 4 is too
    // low and level 5 is enough.
    return xp_system && xp_system->GetLevel() < requireLevel;
}

bool RequireLocalSystem::recordMissing() const {
    // A card with no previous board wired has no record requirement, so this is false for it.
    return _lastLvlDataRecords && !_lastLvlDataRecords->playerFirst();
}

void RequireLocalSystem::lock() {
    if (_playButton) _playButton->interactable = false;
    if (_plashka) _plashka->setActive(true);
}

// Compares with the level passed in, while `UsePlashka` goes by the field `requireLevel`; `start`
// passes the field, so there the two agree.
void RequireLocalSystem::ReqLevel(int level) {
    if (!xp_system) {
        platform::Log::info(gameObject().path() + ": RequireLocalSystem.xp_system is not wired");
        return;
    }
    if (xp_system->GetLevel() < level) lock();
}

void RequireLocalSystem::ReqRecord() {
    if (recordMissing()) lock();
}

void RequireLocalSystem::UsePlashka() {
    if (!levelTooLow()) return;
    if (animator) animator->play("RequireObjects_Lvl");
    platform::Log::info("use_plashka");
    // The flag stays set after the animation has started, so that `Both_Animation` can tell later
    // that the level was missing too.
    if (animator) animator->setBool("bool1", true);
}

void RequireLocalSystem::RecordReq_Animation() {
    if (!recordMissing()) return;
    if (animator) animator->play("RequireObjects_Skin");
    platform::Log::info("recordReq");
    if (animator) animator->setBool("bool2", true);
}

void RequireLocalSystem::Both_Animation() {
    // When both requirements are missing, the level's animation is the one played.
    if (animator && animator->getBool("bool1") && animator->getBool("bool2"))
        animator->play("RequireObjects_Lvl");
}

void RequireLocalSystem::time() {
    if (!animator) return;
    animator->setBool("bool2", false);
    animator->setBool("bool1", false);
}

SOULRUN_COMPONENT(RequireLocalSystem)
