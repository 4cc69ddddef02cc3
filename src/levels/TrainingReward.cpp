/*
 * Books the training's gold and experience when the player crosses the finish, and remembers that
 * it was finished. `start` reads the stored flag, the trigger picks the full or the reduced award
 * and saves at once, and the disable, pause and quit hooks write the flag again through `save`.
 */
#include "levels/TrainingReward.h"

#include "levels/DataLvlCnvas.h"
#include "levels/LevelFinish.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "progression/Gold_manager.h"
#include "progression/SaveLoadManager.h"
#include "progression/Xp_manager.h"

void TrainingReward::describe(platform::Schema<TrainingReward>& s) {
    s.ref("lvlCanvas", &TrainingReward::lvlCanvas)
        .ref("awardsText", &TrainingReward::awardsText)
        .field("finishedKey", &TrainingReward::finishedKey);
}

void TrainingReward::start() {
    // read here rather than at the finish: the first read of the preferences loads their file
    finishedBefore_ = platform::Prefs::getInt(finishedKey) != 0;
}

void TrainingReward::onTriggerEnter(platform::BoxCollider& other) {
    if (other.gameObject().tag != "Player") return;
    // Raised before the card data is checked, so listeners hear of the finish even when nothing is
    // awarded.
    LevelFinish::crossed.raise();
    if (!lvlCanvas) {
        platform::Log::info("TrainingReward: no card data, nothing awarded");
        return;
    }
    // `finishedBefore_` covers finishes stored before this start and `finished_` one made since,
    // so a second crossing in the same run is also paid the third.
    const bool again = finished_ || finishedBefore_;
    // Integer division drops the remainder: an award of 100 pays 33 on a repeat.
    const int gold = again ? lvlCanvas->goldAward / 3 : lvlCanvas->goldAward;
    const int experience = again ? lvlCanvas->experienceAward / 3 : lvlCanvas->experienceAward;
    Gold_manager::awardGold += gold;
    Xp_manager::awardValue += experience;
    // Set after `again` is worked out, or the first finish would be paid as a repeat, and before
    // `save`, which writes nothing while this is false.
    finished_ = true;
    // the awards and the first finish reach the disk at once, not at the next pause or quit
    save();
    SaveLoadManager::Save();
    if (awardsText)
        awardsText->text =
            "+" + std::to_string(experience) + " experience    +" + std::to_string(gold) + " gold";
}

void TrainingReward::save() {
    // The guard keeps leaving, pausing or quitting an unfinished training from marking it as
    // finished.
    if (finished_) platform::Prefs::setInt(finishedKey, 1);
}

void TrainingReward::onDisable() {
    save();
}

void TrainingReward::onApplicationPause(bool paused) {
    if (paused) save();
}

void TrainingReward::onApplicationQuit() {
    save();
}

SOULRUN_COMPONENT(TrainingReward)
