/*
 * Fills a level card's best-run line once at start and passes on the request to watch that run.
 * The card knows its level by scene number only, so both paths first turn the number into the
 * scene's name, under which BestRuns is asked.
 */
#include "frontend/BestRunCard.h"

#include "platform/core/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "platform/world/World.h"
#include "progression/BestRuns.h"

void BestRunCard::describe(platform::Schema<BestRunCard>& s) {
    s.field("scene", &BestRunCard::scene)
        .ref("label", &BestRunCard::label)
        .ref("watchButton", &BestRunCard::watchButton)
        .field("bestText", &BestRunCard::bestText)
        .field("ghostText", &BestRunCard::ghostText)
        .call("Watch", &BestRunCard::Watch);
}

void BestRunCard::start() {
    const platform::SceneManager* scenes = world().scenes();
    const platform::SceneEntry* level = scenes ? scenes->entry(scene) : nullptr;
    // A missing scene manager or an unknown scene number counts as having no kept run, so the
    // label and the button are both hidden.
    const std::optional<float> best = level ? BestRuns::bestSeconds(level->name) : std::nullopt;
    if (label) {
        label->gameObject().setActive(best.has_value());
        if (best)
            label->text = bestText + BestRuns::clockText(*best) + (BestRuns::ghostShown() ? ghostText : "");
    }
    if (watchButton) watchButton->setActive(best.has_value() && BestRuns::watchable());
}

// Only files a request under the level's name; with no such level the press does nothing.
void BestRunCard::Watch() {
    const platform::SceneManager* scenes = world().scenes();
    if (const platform::SceneEntry* level = scenes ? scenes->entry(scene) : nullptr)
        BestRuns::requestWatch(level->name);
}

SOULRUN_COMPONENT(BestRunCard)
