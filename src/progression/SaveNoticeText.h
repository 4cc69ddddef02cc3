#pragma once

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Text;
}  // namespace platform

// Shows the player what went wrong with the save file (SaveNotice) in a text of the menu; empty while all
// is well. The text is written only when the notice changes.
class SaveNoticeText : public platform::Component {
  public:
    static void describe(platform::Schema<SaveNoticeText>& s);

    void onEnable() override;
    void update() override;

    platform::Text* text = nullptr;

  private:
    void show();

    unsigned shown_ = 0;
};
