/*
 * Turns the runner's crossing of a finish volume into the end of a level. The first collider
 * tagged "Player" to enter copies the canvas's awards into the component, starts the win sound,
 * flags the timer and runs multi(), which shows the win screen, adds the awards to the shared
 * totals and saves. BecomeRecords() runs between the awards and the save, so one write covers
 * both. LevelFinish::crossed is raised last, after all of that; leaving the volume switches the
 * runner's controller off.
 */
#include "levels/WinCondition.h"

#include <cmath>
#include <optional>

#include "common/Timer.h"
#include "levels/DataLvlCnvas.h"
#include "levels/LevelFinish.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/PlaySettings.h"
#include "player/ZuzuzeController.h"
#include "progression/AssistedFinishes.h"
#include "progression/DataRecord.h"
#include "progression/Gold_manager.h"
#include "progression/LevelComplete.h"
#include "progression/SaveLoadManager.h"
#include "progression/Xp_manager.h"

namespace {
constexpr int kStoryLevels = 5;

// Runs as the schema's check on the component; an empty result accepts it. Level 5 passes, while 0
// and 6 each give a fault that names the field.
std::optional<platform::ContentFault> isAStoryLevel(const WinCondition& finish) {
    if (finish.level < 1 || finish.level > kStoryLevels)
        return platform::ContentFault{
            &finish, "level", "story levels are numbered 1 to 5, not " + std::to_string(finish.level)};
    return std::nullopt;
}

void playOn(platform::GameObject* object, const char* state) {
    if (!object) return;
    if (auto* animator = object->getComponent<platform::Animator>()) animator->play(state);
}

void setActive(platform::GameObject* object, bool active) {
    if (object) object->setActive(active);
}
}  // namespace

void WinCondition::describe(platform::Schema<WinCondition>& s) {
    s.ref("_winPanel", &WinCondition::_winPanel)
        .field("level", &WinCondition::level)
        .ref("Player", &WinCondition::Player)
        .ref("lvlCanvas", &WinCondition::lvlCanvas)
        .ref("fadePanel", &WinCondition::fadePanel)
        .ref("buttons", &WinCondition::buttons)
        .ref("PobedaPanel", &WinCondition::PobedaPanel)
        .ref("_timer", &WinCondition::_timer)
        .ref("_animatorTimer", &WinCondition::_animatorTimer)
        .ref("dataRecord", &WinCondition::dataRecord)
        .ref("_pauseBut", &WinCondition::_pauseBut)
        .ref("win_sound", &WinCondition::win_sound)
        .check(&isAStoryLevel);
}

void WinCondition::awake() {
    GoldCount = 0;
    XpCount = 0;
    yetUse = false;
}

// Minutes form the whole part and whole seconds the hundredths, so two times compare in the right
// order as long as seconds stays below 60: 1 min 59.9 s gives 1.59 and 2 min 0 s gives 2.0.
float WinCondition::finishTime(int minutes, float seconds) {
    return std::floor(seconds) / 100.0f + static_cast<float>(minutes);
}

void WinCondition::onTriggerEnter(platform::BoxCollider& other) {
    if (other.gameObject().tag != "Player" || yetUse) return;
    yetUse = true;
    // Copied before multi(), which pays out of GoldCount and XpCount; without a canvas both keep
    // the zeros from awake().
    if (lvlCanvas) {
        GoldCount = lvlCanvas->goldAward;
        XpCount = lvlCanvas->experienceAward;
    } else {
        platform::Log::info("WinCondition: lvlCanvas is not wired, the finish awards nothing");
    }
    if (win_sound) win_sound->play();
    if (_timer) _timer->loseORwin = true;
    multi(level);
    LevelFinish::crossed.raise();
}

// The tag only tells that the player left; the controller to switch off is looked up on the wired
// Player object.
void WinCondition::onTriggerExit(platform::BoxCollider& other) {
    if (other.gameObject().tag != "Player" || !Player) return;
    if (auto* runner = Player->getComponent<ZuzuzeController>()) runner->setEnabled(false);
}

void WinCondition::multi(int levelNumber) {
    ZuzuzeController* runner = Player ? Player->getComponent<ZuzuzeController>() : nullptr;
    if (runner) startRoutine(runner->muteMusic());
    setActive(_pauseBut, false);
    // Panels are switched on before their animations are played: Animator::awake() enters the
    // controller's default state, which would replace a state played earlier.
    setActive(fadePanel, true);
    setActive(_winPanel, true);
    setActive(PobedaPanel, true);
    if (_animatorTimer) _animatorTimer->play("Timer");
    playOn(buttons, "winPanelButtons");
    playOn(fadePanel, "fadeLocal");
    // A level without a flag has its win screen by now, but leaves here with no awards, no records
    // and no save.
    if (levelNumber < 1 || static_cast<std::size_t>(levelNumber) > LevelComplete::boole.size()) {
        platform::Log::info("WinCondition: level " + std::to_string(levelNumber) + " has no completion flag");
        return;
    }
    bool& completed = LevelComplete::boole[levelNumber - 1];
    // Integer division drops the remainder: an award of 100 pays 33 on a repeat finish, and an
    // award of 2 pays nothing.
    if (completed) {
        Xp_manager::awardValue += XpCount / 3;
        Gold_manager::awardGold += GoldCount / 3;
        platform::Log::info("AWARDING2");
    } else {
        Xp_manager::awardValue += XpCount;
        Gold_manager::awardGold += GoldCount;
        completed = true;
        platform::Log::info("AWARDING1");
    }
    BecomeRecords();
    // the finish, its awards and its time reach the disk at once, not at the next pause or quit
    SaveLoadManager::Save();
}

void WinCondition::BecomeRecords() {
    const float t = _timer ? finishTime(_timer->minuteTime, _timer->secondTime) : 0.0f;
    const bool assisted = platform::PlaySettings::current().assisted();
    // Records start at level 2, so level 2 uses slot 0 and level 5 slot 3; level 1 has no slot and
    // skips this block.
    if (level >= 2 && static_cast<std::size_t>(level - 2) < Xp_manager::records.size()) {
        // Takes the record as it stood before this finish, so it has to run before the next line
        // overwrites the slot.
        AssistedFinishes::finished(level, Xp_manager::records[level - 2], assisted);
        Xp_manager::records[level - 2] = t;
    }
    if (!dataRecord) {
        platform::Log::info("WinCondition: dataRecord is not wired, the time enters no leaderboard");
        return;
    }
    youIndex = dataRecord->youRow();
    dataRecord->insertTime(t, assisted);
}

SOULRUN_COMPONENT(WinCondition)
