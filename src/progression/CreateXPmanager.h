#pragma once

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

// Brings the registry's keepers into the first scene that holds one: copies of the `XPmanager` and
// `GoldManger` template objects, made once per process.
class CreateXPmanager : public platform::Component {
  public:
    static void describe(platform::Schema<CreateXPmanager>& s);

    void awake() override;

    // Whether the keepers have been made in this process.
    inline static bool created = false;

  private:
    void copy(const platform::GameObject* templateObject, const char* name);

    platform::GameObject* XPmanager = nullptr;
    platform::GameObject* GoldManger = nullptr;
};
