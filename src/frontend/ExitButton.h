#pragma once
#include "platform/core/Component.h"

namespace platform {
class GameObject;
template <class T>
class Schema;
}  // namespace platform

// A control that leaves its panel for another one: hides the panel that holds it and shows `go`.
class ExitButton : public platform::Component {
  public:
    static void describe(platform::Schema<ExitButton>& s);
    void Exit1(platform::GameObject* go);
};
