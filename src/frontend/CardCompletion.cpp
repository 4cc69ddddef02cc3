/*
 * Decides once, at the card's start, whether its level has been finished, and if so changes the
 * card's texts to offer a repeat for a third of the awards.
 */
#include "frontend/CardCompletion.h"

#include <string>

#include "levels/DataLvlCnvas.h"
#include "platform/core/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "progression/LevelComplete.h"

void CardCompletion::describe(platform::Schema<CardCompletion>& s) {
    s.ref("lvlCanvas", &CardCompletion::lvlCanvas)
        .field("completedEntry", &CardCompletion::completedEntry)
        .field("finishedPrefKey", &CardCompletion::finishedPrefKey)
        .ref("finishedMark", &CardCompletion::finishedMark)
        .ref("heading", &CardCompletion::heading)
        .ref("repeatText", &CardCompletion::repeatText)
        .ref("playLabel", &CardCompletion::playLabel);
}

bool CardCompletion::finished() const {
    const auto entry = static_cast<std::size_t>(completedEntry);
    // The sign test is needed because -1 cast to std::size_t becomes a huge number; the size test
    // keeps an entry beyond the flags from being read. Either case falls through to the preference
    // key.
    if (completedEntry >= 0 && entry < LevelComplete::boole.size() && LevelComplete::boole[entry])
        return true;
    // An empty key means the card has no preference to ask, so it counts as unfinished.
    return !finishedPrefKey.empty() && platform::Prefs::getInt(finishedPrefKey) != 0;
}

void CardCompletion::start() {
    const bool done = finished();
    if (finishedMark) finishedMark->setActive(done);
    // An unfinished card keeps the heading and the play label it already has.
    if (!done) return;
    if (heading) heading->text = "FINISHED  -  PLAYING AGAIN PAYS A THIRD";
    if (repeatText && lvlCanvas)
        repeatText->text = "Again: +" + std::to_string(lvlCanvas->experienceAward / 3) + " XP   +" +
                           std::to_string(lvlCanvas->goldAward / 3) + " gold";
    if (playLabel) playLabel->text = "PLAY AGAIN";
}

SOULRUN_COMPONENT(CardCompletion)
