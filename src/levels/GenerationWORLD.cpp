/*
 * Describes and registers a component with one callable method, which does nothing when called.
 */
#include "levels/GenerationWORLD.h"

#include "platform/scene/ComponentRegistry.h"

void GenerationWORLD::describe(platform::Schema<GenerationWORLD>& s) {
    s.call("GenerateBlock", &GenerationWORLD::GenerateBlock);
}

void GenerationWORLD::GenerateBlock() {}

SOULRUN_COMPONENT(GenerationWORLD)
