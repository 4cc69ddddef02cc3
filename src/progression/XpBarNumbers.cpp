#include "progression/XpBarNumbers.h"

#include <algorithm>
#include <string>

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "progression/XPsystem.h"

void XpBarNumbers::describe(platform::Schema<XpBarNumbers>& s) {
    s.ref("xp", &XpBarNumbers::xp).ref("text", &XpBarNumbers::text);
}

void XpBarNumbers::update() {
    if (!xp || !text) return;
    // while a level-up is due the bar holds one more than fills it: the bar reads full
    const int max = xp->GetMaxValue();
    const int value = std::clamp(xp->GetBetweenValue(), 0, std::max(max, 0));
    if (value == shownValue_ && max == shownMax_) return;
    shownValue_ = value;
    shownMax_ = max;
    text->text = std::to_string(value) + " / " + std::to_string(max) + " XP";
}

SOULRUN_COMPONENT(XpBarNumbers)
