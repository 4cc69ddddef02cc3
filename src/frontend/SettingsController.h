#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
template <class T>
class Schema;
}  // namespace platform

class DataRecord;
class XPsystem;

// The settings panel: a main page, a manual page with the controls, and the confirmation of a reset of
// progress. A confirmed reset puts the game state back to a first start's, keeps the previous save file
// beside the new one as "Data.d.bak", removes the kept best runs, saves, and opens the menu again as on a
// first start.
class SettingsController : public platform::Component {
  public:
    static void describe(platform::Schema<SettingsController>& s);

    void ExitFromMain();
    void Manual();
    void ExitFromManual();
    void Reset();
    void Yes();
    void No();

    static constexpr const char* backupName = "Data.d.bak";

    platform::GameObject* main = nullptr;
    platform::GameObject* manual = nullptr;
    platform::GameObject* areYouSure = nullptr;
    // The menu's experience bar: it mirrors its level and experience into the registry every physics step
    // and when it is switched off, so the reset stops it first, or it would write the old level back.
    XPsystem* xpBar = nullptr;
    // The leaderboards, whose player rows the reset takes off.
    std::vector<DataRecord*> boards;
    // Preferences that hold progress (the moves learned, the training finished): the reset deletes them.
    // The consent answers and the settings stay.
    std::vector<std::string> progressPrefKeys;

  private:
    static void keepBackup();
};
