#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class GameObject;
}  // namespace platform

class DataBlockOfWorld;
class ZuzuzeController;

// The story level's track streamer: makes one hidden copy of every block at level start, shows the first,
// and shows each next block where the runner's last block marker says.
class GenerationWORLD : public platform::Component {
  public:
    static void describe(platform::Schema<GenerationWORLD>& s);

    void awake() override;

    void GenerateBlock();

    DataBlockOfWorld* dataBlocks = nullptr;
    std::vector<platform::GameObject*> createdBlocks;
    ZuzuzeController* _zuzuzeController = nullptr;
    bool testing = false;
};
