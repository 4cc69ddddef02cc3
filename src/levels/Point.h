#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class BoxCollider;
}  // namespace platform

class CheckPointSystem;

// A checkpoint's volume: the runner passing through marks the next unreached checkpoint of its parent's
// CheckPointSystem.
class Point : public platform::Component {
  public:
    static void describe(platform::Schema<Point>& s);

    void start() override;
    void onTriggerEnter(platform::BoxCollider& other) override;

    CheckPointSystem* q = nullptr;
};
