#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/WiringReport.h"

namespace platform {
template <class T>
class Schema;
class Text;
}  // namespace platform

class DataRecord;

// The main menu. At creation it restores the game state from the save file once per process, enters the
// player's stored times into the leaderboards and shows the consent panel while it is unanswered; it saves
// whenever the app is paused, resumed or quits.
class MenuController : public platform::Component {
  public:
    static void describe(platform::Schema<MenuController>& s);

    void awake() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

    void SaveData();
    void LoadData();
    // Enters the stored time of story level a + 2 into its board.
    void BecomeRecords(DataRecord& dataRecord, int a);
    // Shows a board on the record panel.
    void localRecord(DataRecord& data);
    // The board buttons' form: shows board `board` of `dataRecord`.
    void localRecord(int board);

    static constexpr std::size_t boardRows = 10;

    std::array<platform::Text*, boardRows> nameRec{};
    std::array<platform::Text*, boardRows> scoreRec{};
    int youIndex = -1;
    std::vector<DataRecord*> dataRecord;

  private:
    void collectRecordTexts();

    platform::GameObject* _choicePanel = nullptr;
    platform::GameObject* _recTextS = nullptr;
    platform::GameObject* _recordPanel = nullptr;
    platform::GameObject* brindlexPanel = nullptr;
    platform::WiringReport wiring_;
};
