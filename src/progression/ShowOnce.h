#pragma once
#include <string>

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

// A plate that greets the player until it has been dismissed once (its button calls Seen): the dismissal
// is kept in the preferences under `prefKey`, so the plate does not come back on every visit.
class ShowOnce : public platform::Component {
  public:
    static void describe(platform::Schema<ShowOnce>& s);

    void onEnable() override;
    void Seen();

    std::string prefKey;
};
