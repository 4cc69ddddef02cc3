#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Transform;
}  // namespace platform

// A block marker of a story level: names the block to show and where to place it.
class TriggerForCreateBlock : public platform::Component {
  public:
    static void describe(platform::Schema<TriggerForCreateBlock>& s);

    int numberBlock = 0;
    platform::Transform* blockPosition = nullptr;
};
