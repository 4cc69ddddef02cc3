/*
 * Reacts to the runner's death event with two handlers: multi_G() switches the screen to its end
 * state in whatever scene it is, and multi() settles the score in the arena. The distance read
 * from the meter goes through rate(), then through the two reward formulas into GoldCount and
 * XpCount, which are added to the shared award totals, saved and finally shown. Each handler
 * unsubscribes itself once it has run, so a later death is handled again only after a new
 * subscription.
 */
#include "player/GlobalFunctions.h"

#include <algorithm>
#include <climits>
#include <string>

#include "common/ArenaScene.h"
#include "common/Timer.h"
#include "common/UiText.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "platform/world/World.h"
#include "player/MetronomCtrl.h"
#include "player/RevivePanel.h"
#include "player/ZuzuzeController.h"
#include "progression/Gold_manager.h"
#include "progression/SaveLoadManager.h"
#include "progression/Xp_manager.h"

namespace {

// A missing child is logged and skipped, so an incomplete panel does not stop the awards that
// follow in multi().
void activateChild(platform::GameObject& panel, const char* name) {
    if (platform::GameObject* child = panel.findChild(name))
        child->setActive(true);
    else
        platform::Log::info(std::string("GlobalFunctions: the lose panel has no child \"") + name + "\"");
}
}  // namespace

void GlobalFunctions::describe(platform::Schema<GlobalFunctions>& s) {
    s.ref("_losePanel", &GlobalFunctions::_losePanel)
        .ref("fadePanel", &GlobalFunctions::fadePanel)
        .ref("buttons", &GlobalFunctions::buttons)
        .ref("_timer", &GlobalFunctions::_timer)
        .ref("_animatorTimer", &GlobalFunctions::_animatorTimer)
        .ref("_pauseButt", &GlobalFunctions::_pauseButt)
        .ref("_recText", &GlobalFunctions::_recText)
        .ref("_distanceText", &GlobalFunctions::_distanceText)
        .ref("_bestText", &GlobalFunctions::_bestText)
        .ref("_goldText", &GlobalFunctions::_goldText)
        .ref("_xpText", &GlobalFunctions::_xpText)
        .ref("_metronom", &GlobalFunctions::_metronom)
        .ref("_revivePanel", &GlobalFunctions::_revivePanel)
        .call("multi_G", &GlobalFunctions::multi_G)
        .call("multi", &GlobalFunctions::multi);
}

// Without a scene manager the answer is false, and the run is then neither rated nor rewarded.
bool GlobalFunctions::inArena() const {
    const auto* scenes = world().scenes();
    return scenes && scenes->activeSceneNumber() == kArenaScene;
}

void GlobalFunctions::awake() {
    ZuzuzeController::deathEvent.subscribe(this, &GlobalFunctions::multi_G);
    if (!inArena()) return;
    ZuzuzeController::deathEvent.subscribe(this, &GlobalFunctions::multi);
    // The record as it stood at the start is kept apart from Xp_manager::ArenaRecord, which rate()
    // may overwrite; the verdict compares against this copy.
    _arenaRecord = Xp_manager::ArenaRecord;
    showNumber(_recText, _arenaRecord);
}

void GlobalFunctions::multi_G() {
    // Setting this flag also stops MetronomCtrl::update() from counting when the meter is wired to
    // the same timer, so the distance stands still behind the panel.
    if (_timer) _timer->loseORwin = true;
    if (_pauseButt) _pauseButt->setActive(false);
    if (fadePanel) fadePanel->setActive(true);
    if (_losePanel) _losePanel->setActive(true);
    if (_animatorTimer) _animatorTimer->play("Timer");
    if (buttons)
        if (auto* animator = buttons->getComponent<platform::Animator>()) animator->play("winPanelButtons");
    if (fadePanel)
        if (auto* animator = fadePanel->getComponent<platform::Animator>()) animator->play("fadeLocal");
    if (_revivePanel) _revivePanel->OnRevivePanel();
    // The handler is good for one death. RevivePanel::YesButton() subscribes it again, since a
    // revived runner can die a second time.
    ZuzuzeController::deathEvent.unsubscribe(this, &GlobalFunctions::multi_G);
}

void GlobalFunctions::multi() {
    if (!inArena()) return;
    int metres = 0;
    if (_metronom)
        metres = static_cast<int>(_metronom->metros);
    else
        platform::Log::info("GlobalFunctions: no distance meter wired, the run counts as 0 m");
    // The order matters from here on: the rewards must be computed before they are added to the
    // totals, and both the record and the totals must be up to date before the save.
    rate(metres);
    CalculateGOLD(metres);
    CalculateXP(metres);
    Xp_manager::awardValue += XpCount;
    Gold_manager::awardGold += GoldCount;
    // the record and the awards reach the disk at once, not at the next pause or quit
    SaveLoadManager::Save();
    showResults(metres);
    ZuzuzeController::deathEvent.unsubscribe(this, &GlobalFunctions::multi);
}

void GlobalFunctions::rate(int metres) {
    if (!_losePanel) {
        platform::Log::info("GlobalFunctions: no lose panel wired, the run is not rated");
        return;
    }
    // The bands use integer division and are tested from worst to best. With a record of 300, up
    // to 100 m shows TextBAD, 101 to 150 TextNOTBAD, 151 to 300 TextGOOD, and 301 is a new record;
    // equalling the record is not enough. With a record of 0, a run of 1 m already beats it.
    const int record = _arenaRecord;
    platform::GameObject* bad = _losePanel->findChild("TextBAD");
    if (record / 3 >= metres && bad) {
        bad->setActive(true);
    } else if (record / 2 >= metres) {
        activateChild(*_losePanel, "TextNOTBAD");
    } else if (record >= metres) {
        activateChild(*_losePanel, "TextGOOD");
    } else if (platform::GameObject* newRecord = _losePanel->findChild("TextNEWRECORD")) {
        newRecord->setActive(true);
        Xp_manager::ArenaRecord = metres;
        // the play screen's "Best" behind the panel tells the new record too
        showNumber(_recText, metres);
    }
}

void GlobalFunctions::showResults(int metres) {
    showNumber(_distanceText, metres);
    // After a new record rate() has already stored `metres`, so both arguments are equal; after a
    // weaker run the stored record wins.
    showNumber(_bestText, std::max(metres, Xp_manager::ArenaRecord));
    if (_goldText) _goldText->text = "+" + std::to_string(GoldCount);
    if (_xpText) _xpText->text = "+" + std::to_string(XpCount);
}

namespace {
// Far beyond any real run the linear bracket would overflow an int; the award stops growing there instead.
int saturated(long long value) {
    // The template argument is spelled out because INT_MAX is an int and the two types would not
    // deduce to one.
    return static_cast<int>(std::min<long long>(value, INT_MAX));
}
}  // namespace

// Three brackets, each fraction cut off: 100 m gives 150, 500 m gives 777 + 8.5 * 278 = 3140, and
// 1000 m gives 50000 - 34473 = 15527.
int GlobalFunctions::goldFor(int metres) {
    if (metres <= 222) return static_cast<int>(1.5f * static_cast<float>(metres));
    if (metres <= 800) return 777 + static_cast<int>(8.5f * static_cast<float>(metres - 222));
    // The LL suffix makes the product 64 bits wide before saturated() sees it; as an int it could
    // overflow first. The cap is reached from 42,950,363 m.
    return saturated(50LL * metres - 34473);
}

// Same brackets as goldFor() with steeper rates: 100 m gives 350, 500 m gives 777 + 20.5 * 278 =
// 6476, and 1000 m gives 222000 - 154757 = 67243.
int GlobalFunctions::xpFor(int metres) {
    if (metres <= 222) return static_cast<int>(3.5f * static_cast<float>(metres));
    if (metres <= 800) return 777 + static_cast<int>(20.5f * static_cast<float>(metres - 222));
    return saturated(222LL * metres - 154757);
}

// The result stays in the member because multi() adds it to the total and showResults() prints it
// later.
void GlobalFunctions::CalculateGOLD(int metres) {
    GoldCount = goldFor(metres);
}

void GlobalFunctions::CalculateXP(int metres) {
    XpCount = xpFor(metres);
}

SOULRUN_COMPONENT(GlobalFunctions)
