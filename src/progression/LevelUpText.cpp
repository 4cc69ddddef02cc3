#include "progression/LevelUpText.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "progression/XPsystem.h"

void LevelUpText::describe(platform::Schema<LevelUpText>& s) {
    s.ref("xp", &LevelUpText::xp)
        .ref("text", &LevelUpText::text)
        .field("unlockLevels", &LevelUpText::unlockLevels)
        .field("unlockNames", &LevelUpText::unlockNames);
}

void LevelUpText::onEnable() {
    shownLevel_ = 0;
    // the bar shows the panel before it raises its level: what opens is what the levels above this open
    levelBefore_ = xp ? xp->GetLevel() : 0;
    update();
}

// The bar shows the panel before it raises its level, so the level is read again while the panel shows.
void LevelUpText::update() {
    if (xp && xp->GetLevel() != shownLevel_) show(xp->GetLevel());
}

void LevelUpText::show(int level) {
    shownLevel_ = level;
    if (!text) return;
    std::string opened;
    for (std::size_t i = 0; i < unlockLevels.size() && i < unlockNames.size(); ++i)
        if (unlockLevels[i] > levelBefore_ && unlockLevels[i] <= level)
            opened += (opened.empty() ? "" : ", ") + unlockNames[i];
    text->text = "You are now level " + std::to_string(level) + ".";
    if (!opened.empty()) text->text += "\nNow open at your level: " + opened;
}

SOULRUN_COMPONENT(LevelUpText)
