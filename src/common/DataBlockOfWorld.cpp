/*
 * Registers the level's block list with the scene schema and attaches a check that reports a
 * content fault for an empty list, because entry 0 has to exist as the starting block.
 */
#include "common/DataBlockOfWorld.h"

#include <optional>

#include "platform/scene/ComponentRegistry.h"

namespace {
std::optional<platform::ContentFault> holdsAStartingBlock(const DataBlockOfWorld& data) {
    if (data.blocks.empty())
        return platform::ContentFault{&data, "blocks", "a level needs at least one block"};
    return std::nullopt;
}
}  // namespace

void DataBlockOfWorld::describe(platform::Schema<DataBlockOfWorld>& s) {
    s.refs("blocks", &DataBlockOfWorld::blocks).check(&holdsAStartingBlock);
}

SOULRUN_COMPONENT(DataBlockOfWorld)
