/*
 * Registers the cue as a scene component and derives its stretch of track: centre 10 and depth 4
 * span z 8 to 12.
 */
#include "arena/ArenaBotCue.h"

#include "platform/core/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

void ArenaBotCue::describe(platform::Schema<ArenaBotCue>& s) {
    s.field("action", &ArenaBotCue::action);
}

float ArenaBotCue::startZ() const {
    return transform().position().z - 0.5f * transform().lossyScale().z;
}

float ArenaBotCue::endZ() const {
    return transform().position().z + 0.5f * transform().lossyScale().z;
}

SOULRUN_COMPONENT(ArenaBotCue)
