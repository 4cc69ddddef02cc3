#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/core/WiringReport.h"

namespace platform {
template <class T>
class Schema;
class Image;
class Text;
}  // namespace platform

class DataRecord;

// The main menu. At creation it restores the game state from the save file once per process, enters the
// player's stored times into the leaderboards and shows the consent panel while it is unanswered; when it
// starts it sets up the ad client; it saves whenever the app is paused, resumed or quits. Its buttons
// switch the panels, darken the screen behind an open panel and stop the background particles meanwhile.
class MenuController : public platform::Component {
  public:
    static void describe(platform::Schema<MenuController>& s);

    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

    void Play();
    void Company();
    void Settings();
    void Loading();
    void Shop();
    void Quit();
    void Exit(platform::GameObject* go);
    void Exit1(platform::GameObject* go);
    void Exit2(platform::GameObject* go);
    void ExitUniverse(platform::GameObject* go);
    void FadeOn();
    void FadeOff();
    void OffParcticles();
    void OnParcticles();

    void InitAds();
    // Every second request shows an interstitial, when one is loaded.
    void ShowInterstitial();
    void ShowBannerTop();
    void HideBannerTop();

    void SaveData();
    void LoadData();
    // Enters the stored time of story level a + 2 into its board.
    void BecomeRecords(DataRecord& dataRecord, int a);
    // Shows a board on the record panel.
    void localRecord(DataRecord& data);
    // The board buttons' form: shows board `board` of `dataRecord`.
    void localRecord(int board);

    static constexpr std::size_t boardRows = 10;
    static constexpr std::array<const char*, 4> disable_networks{"facebook", "flurry", "pubnative", "inmobi"};
    static constexpr glm::vec4 fadeOnColor{0.12f, 0.12f, 0.12f, 0.8f};
    static constexpr glm::vec4 fadeOffColor{1.0f, 1.0f, 1.0f, 0.0f};

    std::array<platform::Text*, boardRows> nameRec{};
    std::array<platform::Text*, boardRows> scoreRec{};
    // Beside each name text, the small tag an assisted row carries (scene data; may be left out).
    std::vector<platform::Text*> assistTags;
    int youIndex = -1;
    std::vector<DataRecord*> dataRecord;
    int timesToTriedToShow = 0;
    std::vector<platform::GameObject*> particles;
    // The advertising application key, from the settings.
    std::string appKey;

  private:
    void collectRecordTexts();
    void setActive(platform::GameObject* object, bool active, const char* field);

    platform::GameObject* _loadingPanel = nullptr;
    platform::Image* _imageFade = nullptr;
    platform::GameObject* _playPanel = nullptr;
    platform::GameObject* _choicePanel = nullptr;
    platform::GameObject* _recTextS = nullptr;
    platform::GameObject* _recordPanel = nullptr;
    platform::GameObject* settingsPanel = nullptr;
    platform::GameObject* brindlexPanel = nullptr;
    platform::WiringReport wiring_;
};
