/*
 * Only binds the marker's block number and position to their scene names; the component has no
 * behaviour of its own.
 */
#include "common/TriggerForCreateBlock.h"

#include "platform/scene/ComponentRegistry.h"

void TriggerForCreateBlock::describe(platform::Schema<TriggerForCreateBlock>& s) {
    s.field("numberBlock", &TriggerForCreateBlock::numberBlock)
        .ref("blockPosition", &TriggerForCreateBlock::blockPosition);
}

SOULRUN_COMPONENT(TriggerForCreateBlock)
