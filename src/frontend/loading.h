#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

// The start scene's router: on its first frame it goes to the consent screen "GDPR" until that has been
// answered ("result_gdpr" non-zero), and from then on straight to "BrindlexDemo".
class loading : public platform::Component {
  public:
    static void describe(platform::Schema<loading>& s);
    void start() override;
};
