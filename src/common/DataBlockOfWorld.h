#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class GameObject;
}  // namespace platform

// A story level's block templates in track order; entry 0 is the starting block.
class DataBlockOfWorld : public platform::Component {
  public:
    static void describe(platform::Schema<DataBlockOfWorld>& s);

    std::vector<platform::GameObject*> blocks;
};
