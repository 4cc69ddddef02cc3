#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Transform;
class BoxCollider;
}  // namespace platform

class GenerationWORLD;
class ZuzuzeController;

// A debugging stand-in for the runner: the space key moves it to the next of its positions, and the block
// markers it enters show their blocks as the runner's would.
class TestingCube : public platform::Component {
  public:
    static void describe(platform::Schema<TestingCube>& s);

    void start() override;
    void update() override;
    void onTriggerEnter(platform::BoxCollider& other) override;

    std::vector<platform::Transform*> pos;
    GenerationWORLD* generic = nullptr;
    ZuzuzeController* zuzuze = nullptr;
    int i = 0;
};
