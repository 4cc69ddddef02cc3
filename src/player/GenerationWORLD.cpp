/*
 * Copies the level's blocks once and then reveals them by number. awake() instantiates each block
 * under this object, hidden except for the first, and GenerateBlock() later activates and places
 * the copy that the controller's fields name. The two share createdBlocks, whose positions serve
 * as block numbers. Before that, the content check walks the templates for markers whose number
 * lies outside the block list.
 */
#include "player/GenerationWORLD.h"

#include <optional>
#include <string>

#include "common/DataBlockOfWorld.h"
#include "common/TriggerForCreateBlock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/world/World.h"
#include "player/ZuzuzeController.h"

namespace {
// Every marker inside the templates names a block the level has.
std::optional<platform::ContentFault> markersNameRealBlocks(const GenerationWORLD& level) {
    if (level.testing) return std::nullopt;
    if (!level.dataBlocks)
        return platform::ContentFault{&level, "dataBlocks", "the level's block list is not set"};
    const std::size_t count = level.dataBlocks->blocks.size();
    // An explicit stack visits each block and all its descendants, so a marker is found at any
    // depth. With 5 blocks the good numbers are 0 to 4.
    std::vector<const platform::GameObject*> stack(level.dataBlocks->blocks.begin(),
                                                   level.dataBlocks->blocks.end());
    while (!stack.empty()) {
        const platform::GameObject* o = stack.back();
        stack.pop_back();
        if (!o) continue;
        if (const auto* marker = o->getComponent<TriggerForCreateBlock>())
            if (marker->numberBlock < 0 || static_cast<std::size_t>(marker->numberBlock) >= count)
                return platform::ContentFault{marker, "numberBlock",
                                              "block " + std::to_string(marker->numberBlock) +
                                                  " is not in the level's list of " + std::to_string(count)};
        for (const platform::GameObject* child : o->children()) stack.push_back(child);
    }
    return std::nullopt;
}
}  // namespace

void GenerationWORLD::describe(platform::Schema<GenerationWORLD>& s) {
    s.ref("dataBlocks", &GenerationWORLD::dataBlocks)
        .refs("createdBlocks", &GenerationWORLD::createdBlocks)
        .ref("_zuzuzeController", &GenerationWORLD::_zuzuzeController)
        .field("testing", &GenerationWORLD::testing)
        .call("GenerateBlock", &GenerationWORLD::GenerateBlock)
        .check(&markersNameRealBlocks);
}

// While testing, no copies are made, and GenerateBlock() has just what the scene itself put in
// createdBlocks.
void GenerationWORLD::awake() {
    if (testing || !dataBlocks) return;
    platform::SceneManager* scenes = world().scenes();
    if (!scenes) {
        platform::Log::info("GenerationWORLD: no scene loader to copy the blocks with");
        return;
    }
    createdBlocks.reserve(createdBlocks.size() + dataBlocks->blocks.size());
    for (platform::GameObject* block : dataBlocks->blocks) {
        platform::GameObject* copy = block ? scenes->loader().instantiate(*block, &gameObject()) : nullptr;
        if (copy) copy->setActive(false);
        // A missing block or failed copy still takes its place as null; skipping it would shift
        // the number of each block after it.
        createdBlocks.push_back(copy);
    }
    if (!createdBlocks.empty() && createdBlocks[0]) createdBlocks[0]->setActive(true);
}

void GenerationWORLD::GenerateBlock() {
    if (!_zuzuzeController) {
        platform::Log::info("GenerationWORLD: _zuzuzeController is not wired");
        return;
    }
    if (!_zuzuzeController->newBlock) return;
    const int index = _zuzuzeController->numberBloc;
    // The sign is tested before the cast, which would turn -1 into a huge index. The last test
    // catches the null places left by awake().
    if (index < 0 || static_cast<std::size_t>(index) >= createdBlocks.size() || !createdBlocks[index]) {
        platform::Log::info("GenerationWORLD: no block " + std::to_string(index) + " among " +
                            std::to_string(createdBlocks.size()) + " copies");
        return;
    }
    // There is one copy per block, so asking for the same number again moves that copy instead of
    // adding another. Blocks shown earlier are not hidden here. Without a blocPosition the copy
    // appears where it already stands.
    platform::GameObject& block = *createdBlocks[index];
    block.setActive(true);
    if (_zuzuzeController->blocPosition)
        block.transform.setPosition(_zuzuzeController->blocPosition->position());
}

SOULRUN_COMPONENT(GenerationWORLD)
