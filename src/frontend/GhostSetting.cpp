/*
 * Flips the ghost preference and writes its state on a label. The state stays in BestRuns and is
 * read afresh for the label, so nothing here can go stale.
 */
#include "frontend/GhostSetting.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "progression/BestRuns.h"

void GhostSetting::describe(platform::Schema<GhostSetting>& s) {
    s.ref("label", &GhostSetting::label).call("Toggle", &GhostSetting::Toggle);
}

void GhostSetting::start() {
    show();
}

void GhostSetting::Toggle() {
    BestRuns::setGhostShown(!BestRuns::ghostShown());
    show();
}

void GhostSetting::show() {
    if (label) label->text = BestRuns::ghostShown() ? "Ghost runner: On" : "Ghost runner: Off";
}

SOULRUN_COMPONENT(GhostSetting)
