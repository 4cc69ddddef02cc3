#pragma once
#include <string>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
class Text;
template <class T>
class Schema;
}  // namespace platform

// A privacy-policy button's opener: it hands the ad service's privacy page to the browser and, when no
// browser could show it, shows the address to copy on a notice of the page the button is on, until the
// notice's close button or the page going away closes it. The desktop's browser starter answers late,
// so its failure is noticed in a later frame, with its exit status.
class PrivacyNotice : public platform::Component {
  public:
    static void describe(platform::Schema<PrivacyNotice>& s);

    void update() override;
    void onDisable() override;

    // The privacy button.
    void Open();
    // The notice's close button.
    void Close();

    platform::GameObject* notice = nullptr;
    platform::Text* address = nullptr;

  private:
    void show(const std::string& why);

    unsigned request_ = 0;  // the browser request whose answer is awaited; 0 when none
};
