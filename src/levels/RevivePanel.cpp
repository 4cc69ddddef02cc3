/*
 * Exposes the `revive` flag to the schema; calling `OnRevivePanel` changes no state.
 */
#include "levels/RevivePanel.h"

#include "platform/scene/ComponentRegistry.h"

void RevivePanel::describe(platform::Schema<RevivePanel>& s) {
    s.field("revive", &RevivePanel::revive);
}

void RevivePanel::OnRevivePanel() {}

SOULRUN_COMPONENT(RevivePanel)
