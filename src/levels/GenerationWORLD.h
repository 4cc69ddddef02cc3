#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

// The story level's track streamer: shows the block that the runner's last block marker named.
class GenerationWORLD : public platform::Component {
  public:
    static void describe(platform::Schema<GenerationWORLD>& s);

    void GenerateBlock();
};
