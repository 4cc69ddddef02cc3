/*
 * Decides once per showing of the panel whether the way on is open, and dresses the button, label
 * and reason text to match. `onEnable` shuts the button and clears the decision, the first
 * `update` runs `decide`, and later frames do nothing. `open` and `missing` rest on the same two
 * tests, so the reason shown agrees with the lock.
 */
#include "levels/NextLevelLock.h"

#include "platform/core/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/DataRecord.h"
#include "progression/PlayerLevel.h"

void NextLevelLock::describe(platform::Schema<NextLevelLock>& s) {
    s.ref("button", &NextLevelLock::button)
        .ref("label", &NextLevelLock::label)
        .ref("reason", &NextLevelLock::reason)
        .field("requireLevel", &NextLevelLock::requireLevel)
        .ref("board", &NextLevelLock::board)
        .field("firstThreshold", &NextLevelLock::firstThreshold)
        .field("lockedLabel", &NextLevelLock::lockedLabel)
        .field("needsText", &NextLevelLock::needsText)
        .field("levelText", &NextLevelLock::levelText)
        .field("recordText", &NextLevelLock::recordText)
        .field("lockedColour", &NextLevelLock::lockedColour);
}

void NextLevelLock::onEnable() {
    // nothing passes before the finish's awards and time are in
    decided_ = false;
    if (button) button->interactable = false;
    if (reason) reason->text.clear();
}

void NextLevelLock::update() {
    if (!decided_) decide();
}

bool NextLevelLock::levelTooLow() const {
    // Reaching the level exactly is enough: with `requireLevel` 4, a result of 4 passes and 3 does
    // not.
    return PlayerLevel::afterPendingExperience(firstThreshold) < requireLevel;
}

bool NextLevelLock::recordMissing() const {
    // A null `board` means that no first place is asked for, so this condition then never locks.
    return board && !board->playerFirst();
}

bool NextLevelLock::open() const {
    return !levelTooLow() && !recordMissing();
}

// With both conditions unmet, `levelText` "player level 4" and `recordText` "1st place here" are
// joined by " and "; with only the second unmet, the " and " is left out.
std::string NextLevelLock::missing() const {
    std::string what;
    if (levelTooLow()) what = levelText;
    if (recordMissing()) what += (what.empty() ? "" : " and ") + recordText;
    return needsText + what;
}

void NextLevelLock::decide() {
    decided_ = true;
    // The label's own text is kept only once, because the code below overwrites it: taken again
    // after a locked showing, `openLabel_` would hold `lockedLabel`.
    if (label && !labelKept_) {
        openLabel_ = label->text;
        labelKept_ = true;
    }
    // The image is looked up until one is found, and its colour is taken at that moment, before
    // the lock can grey it.
    if (button && !image_) {
        image_ = button->gameObject().getComponent<platform::Image>();
        if (image_) openColour_ = image_->color;
    }
    const bool isOpen = open();
    if (button) button->interactable = isOpen;
    if (label) label->text = isOpen ? openLabel_ : lockedLabel;
    if (reason) reason->text = isOpen ? std::string() : missing();
    if (image_) image_->color = isOpen ? openColour_ : lockedColour;
}

SOULRUN_COMPONENT(NextLevelLock)
