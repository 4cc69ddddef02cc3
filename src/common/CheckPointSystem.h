#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class GameObject;
}  // namespace platform

// A story level's respawn markers in track order, and which of them the runner has reached; the reached
// flags always form a prefix.
class CheckPointSystem : public platform::Component {
  public:
    static void describe(platform::Schema<CheckPointSystem>& s);

    std::vector<platform::GameObject*> checkPoints;
    std::vector<bool> boolCheckPoints;
};
