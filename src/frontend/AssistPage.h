#pragma once
#include <string>

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class GameObject;
class Text;
struct PlaySettings;
}  // namespace platform

// The settings' assist page: the game speed (100 % down to 60 %), the JUMP / SLIDE / HOLD prompts kept for
// good, reduced motion and the interface's text size. Each switch takes effect at once and is written to
// the configuration folder's settings file (platform::PlaySettings); its label says how it stands.
class AssistPage : public platform::Component {
  public:
    static void describe(platform::Schema<AssistPage>& s);
    void start() override;

    // The page's way in from the settings' main page, and back.
    void Open();
    void Close();

    // The switches' buttons.
    void GameSpeed();
    void KeepPrompts();
    void ReduceMotion();
    void TextSize();

    // The page it is opened from.
    platform::GameObject* mainPage = nullptr;
    platform::Text* gameSpeedLabel = nullptr;
    platform::Text* keepPromptsLabel = nullptr;
    platform::Text* reduceMotionLabel = nullptr;
    platform::Text* textSizeLabel = nullptr;
    // Under the switches: whether the runs played now count as assisted.
    platform::Text* note = nullptr;

    // Puts the settings into the engine: the game speed into the time, the text size into the interface.
    static void apply(const platform::PlaySettings& settings);
    // Reads the settings file PlaySettings::file() names into PlaySettings::current() and applies it; a
    // damaged file leaves the defaults and says why in `warning`.
    static void load(std::string& warning);

  private:
    void changed();
    void show();
};
