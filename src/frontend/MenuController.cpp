/*
 * Runs the main menu: restored state, leaderboards, panels and ads. awake has to finish its load
 * first, because the boards, the consent panel and the ad setup in start all read values that
 * Xp_manager holds. The buttons then switch panels through setActive, which reports a reference
 * that is not wired instead of following it. localRecord copies a board into the texts that
 * collectRecordTexts looked up in awake. Pausing and quitting write the state back through
 * SaveData.
 */
#include "frontend/MenuController.h"

#include <cstdio>
#include <string>

#include "platform/ads/AdClient.h"
#include "platform/ads/AdSettings.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/AssistedFinishes.h"
#include "progression/DataRecord.h"
#include "progression/SaveLoadManager.h"
#include "progression/Xp_manager.h"

namespace {

using platform::Log;

constexpr glm::vec4 kPlayerRowColour{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kOtherRowColour{0.5f, 0.5f, 0.5f, 1.0f};

void logWithBool(const char* text, bool value) {
    Log::info(std::string(text) + Log::boolText(value));
}

// The general number format: up to 7 significant digits, no trailing zeros (2.35, 0, 10.05).
std::string timeText(float time) {
    // Seven digits with sign, point and exponent take far fewer than 32 characters, so the text is
    // not cut.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(time));
    return buffer;
}

}  // namespace

// localRecord has two overloads, so the cast is needed to name the one that takes a board number,
// which is the form the buttons call.
void MenuController::describe(platform::Schema<MenuController>& s) {
    s.ref("_loadingPanel", &MenuController::_loadingPanel)
        .ref("_imageFade", &MenuController::_imageFade)
        .ref("_playPanel", &MenuController::_playPanel)
        .ref("_choicePanel", &MenuController::_choicePanel)
        .ref("_recTextS", &MenuController::_recTextS)
        .ref("_recordPanel", &MenuController::_recordPanel)
        .refs("dataRecord", &MenuController::dataRecord)
        .refs("particles", &MenuController::particles)
        .refs("assistTags", &MenuController::assistTags)
        .ref("settingsPanel", &MenuController::settingsPanel)
        .ref("brindlexPanel", &MenuController::brindlexPanel)
        .call("Play", &MenuController::Play)
        .call("Company", &MenuController::Company)
        .call("Settings", &MenuController::Settings)
        .call("Loading", &MenuController::Loading)
        .call("Shop", &MenuController::Shop)
        .call("Quit", &MenuController::Quit)
        .call("Exit", &MenuController::Exit)
        .call("Exit1", &MenuController::Exit1)
        .call("Exit2", &MenuController::Exit2)
        .call("ExitUniverse", &MenuController::ExitUniverse)
        .call("FadeOn", &MenuController::FadeOn)
        .call("FadeOff", &MenuController::FadeOff)
        .call("OffParcticles", &MenuController::OffParcticles)
        .call("OnParcticles", &MenuController::OnParcticles)
        .call("ShowInterstitial", &MenuController::ShowInterstitial)
        .call("ShowBannerTop", &MenuController::ShowBannerTop)
        .call("HideBannerTop", &MenuController::HideBannerTop)
        .call("SaveData", &MenuController::SaveData)
        .call("LoadData", &MenuController::LoadData)
        .call("localRecord", static_cast<void (MenuController::*)(int)>(&MenuController::localRecord));
}

void MenuController::awake() {
    // Time may still be stopped or slowed by the scene that was left, and the menu should run at
    // normal speed.
    platform::Time::timeScale = 1.0f;
    appKey = platform::AdSettings::current().appKey;
    timesToTriedToShow = 0;
    logWithBool("ads", Xp_manager::ads);
    // With no save file yet, the starting values are written first, so that the load below has a
    // file to read.
    if (!SaveLoadManager::fileExists()) SaveData();
    logWithBool("adsBeforeSave ", Xp_manager::ads);
    // firstMinute lives in Xp_manager and outlasts this component. When the menu is entered again
    // the load is skipped, and the values in memory are not overwritten by the file's.
    if (Xp_manager::firstMinute) {
        LoadData();
        Xp_manager::firstMinute = false;
    }
    logWithBool("adsLoad ", Xp_manager::ads);
    for (std::size_t i = 0; i < Xp_manager::records.size(); ++i) {
        // 0 stands for a level without a stored time, so it needs no board and is not entered.
        if (Xp_manager::records[i] == 0.0f) continue;
        if (i < dataRecord.size() && dataRecord[i])
            BecomeRecords(*dataRecord[i], static_cast<int>(i));
        else
            wiring_.check(nullptr, *this, "dataRecord (a board for each stored time)");
    }
    // Tested after the load, so that a restored firstTime counts. The panel's wiring is checked
    // only when the panel is needed.
    if (Xp_manager::firstTime && wiring_.check(brindlexPanel, *this, "brindlexPanel"))
        brindlexPanel->setActive(true);
    collectRecordTexts();
}

// Ads are set up here and not in awake, by which time appKey and Xp_manager::ads have their
// values.
void MenuController::start() {
    InitAds();
}

// Shared by the panel buttons: a reference that is not set is reported under its field name, and
// the call on it is left out.
void MenuController::setActive(platform::GameObject* object, bool active, const char* field) {
    if (wiring_.check(object, *this, field)) object->setActive(active);
}

// Exit is the way back: it starts the particles again, clears the fade and hides the panel it is
// given.
void MenuController::Play() {
    OffParcticles();
    setActive(_playPanel, true, "_playPanel");
    FadeOn();
}

void MenuController::Company() {
    setActive(_choicePanel, true, "_choicePanel");
}

void MenuController::Settings() {
    setActive(settingsPanel, true, "settingsPanel");
}

void MenuController::Loading() {
    setActive(_loadingPanel, true, "_loadingPanel");
}

void MenuController::Shop() {}

void MenuController::Quit() {
    platform::Application::quit();
}

void MenuController::Exit(platform::GameObject* go) {
    OnParcticles();
    FadeOff();
    if (go) go->setActive(false);
}

void MenuController::Exit1(platform::GameObject* go) {
    if (go) go->setActive(false);
}

// Hides the parent of the object this component sits on, then shows the panel passed in. An object
// without a parent just skips the first step.
void MenuController::Exit2(platform::GameObject* go) {
    if (platform::GameObject* parent = gameObject().parent()) parent->setActive(false);
    if (go) go->setActive(true);
}

// Exit hides the panel passed in and undoes the fade and the particle stop; the play panel, which
// Play opened, has to be closed separately.
void MenuController::ExitUniverse(platform::GameObject* go) {
    Exit(go);
    setActive(_playPanel, false, "_playPanel");
}

void MenuController::FadeOn() {
    if (!wiring_.check(_imageFade, *this, "_imageFade")) return;
    _imageFade->color = fadeOnColor;
    // As a raycast target the darkened image catches presses meant for what lies behind it.
    // FadeOff clears the flag, or the transparent image would go on blocking the menu.
    _imageFade->raycastTarget = true;
}

void MenuController::FadeOff() {
    if (!wiring_.check(_imageFade, *this, "_imageFade")) return;
    _imageFade->color = fadeOffColor;
    _imageFade->raycastTarget = false;
}

void MenuController::OffParcticles() {
    for (platform::GameObject* p : particles)
        if (p) p->setActive(false);
}

void MenuController::OnParcticles() {
    for (platform::GameObject* p : particles)
        if (p) p->setActive(true);
}

// Without an ad client this does nothing. The mute setting and the disabled networks are handed
// over before initialize, so they are in place when it runs.
void MenuController::InitAds() {
    platform::AdClient* client = platform::AdClient::current();
    if (!client) return;
    client->muteVideosWhenCallsMuted(true);
    for (const char* network : disable_networks) client->disableNetwork(network);
    client->initialize(appKey, platform::AdKinds{true, false, true}, Xp_manager::ads);
    client->disableLocationPermissionCheck();
}

// A request counts even when nothing is loaded, and the count goes back to 0 only when an ad is
// shown. The first request shows nothing; if the second finds no ad loaded, the third can show one
// at once.
void MenuController::ShowInterstitial() {
    ++timesToTriedToShow;
    platform::AdClient* client = platform::AdClient::current();
    if (!client || !client->isLoaded(platform::AdKind::Interstitial) || timesToTriedToShow < 2) return;
    timesToTriedToShow = 0;
    client->show(platform::AdKind::Interstitial);
}

void MenuController::ShowBannerTop() {
    platform::AdClient* client = platform::AdClient::current();
    if (client && client->isLoaded(platform::AdKind::Banner))
        client->showBannerView(platform::BannerPosition::Top, platform::BannerAlign::Left, "top");
}

void MenuController::HideBannerTop() {
    if (platform::AdClient* client = platform::AdClient::current()) client->hideBannerView();
}

// The flag is ignored, so the state is saved on going to the background and on coming back.
void MenuController::onApplicationPause(bool) {
    SaveData();
}

void MenuController::onApplicationQuit() {
    SaveData();
}

void MenuController::SaveData() {
    logWithBool("BeforeSave FirstTime : ", Xp_manager::firstTime);
    SaveLoadManager::Save();
    logWithBool("SAVE FirstTime ", Xp_manager::firstTime);
}

// When Load returns nothing, the values in memory stay as they are.
void MenuController::LoadData() {
    if (std::optional<Data> data = SaveLoadManager::Load()) data->applyToRegistry();
    logWithBool("LOAD FirstTime ", Xp_manager::firstTime);
}

// Index 0 belongs to level 2, index 1 to level 3. A time made with assistance is entered as an
// assisted row, and the level's plain time follows as a row of its own, so that both can appear on
// the board.
void MenuController::BecomeRecords(DataRecord& board, int a) {
    if (a < 0 || static_cast<std::size_t>(a) >= Xp_manager::records.size()) {
        Log::info(gameObject().path() + ": MenuController has no stored time number " + std::to_string(a));
        return;
    }
    youIndex = board.youRow();
    const float stored = Xp_manager::records[static_cast<std::size_t>(a)];
    const int level = a + 2;
    if (!AssistedFinishes::assisted(level)) {
        board.insertTime(stored);
        return;
    }
    board.insertTime(stored, true);
    board.insertTime(AssistedFinishes::plainTime(level));  // 0, no time, when there was none
}

// Checks the number and the board behind it, so that the overload below can take a reference that
// is known to be set.
void MenuController::localRecord(int board) {
    if (board < 0 || static_cast<std::size_t>(board) >= dataRecord.size() ||
        !dataRecord[static_cast<std::size_t>(board)]) {
        Log::info(gameObject().path() + ": MenuController has no board number " + std::to_string(board));
        return;
    }
    localRecord(*dataRecord[static_cast<std::size_t>(board)]);
}

// Rows past the end of the board are written as empty text, which clears what a longer board shown
// before has left. With 7 rows on the board, rows 7 to 9 become blank.
void MenuController::localRecord(DataRecord& data) {
    if (wiring_.check(_choicePanel, *this, "_choicePanel")) _choicePanel->setActive(false);
    if (wiring_.check(_recordPanel, *this, "_recordPanel")) _recordPanel->setActive(true);
    for (std::size_t i = 0; i < boardRows; ++i) {
        const bool filled = i < data.rows();
        // The board marks an assisted row by a special name. The screen shows the player's usual
        // name there and puts the mark in the tag beside it.
        const bool assisted = filled && data.names[i] == DataRecord::assistedPlayerName;
        if (platform::Text* name = nameRec[i]) {
            name->text = assisted ? DataRecord::playerName : filled ? data.names[i] : std::string();
            // Compares the name just written, so plain and assisted rows of the player both get
            // the player's colour.
            name->color = name->text == DataRecord::playerName ? kPlayerRowColour : kOtherRowColour;
        }
        // The tag list may be shorter than the board or have gaps, and such rows go without a tag.
        // Other rows get an empty text, which removes an old tag.
        if (i < assistTags.size() && assistTags[i]) assistTags[i]->text = assisted ? "assist" : "";
        if (platform::Text* score = scoreRec[i])
            score->text = filled ? timeText(data.scoresTime[i]) : std::string();
    }
    if (_recTextS) {
        const platform::GameObject* number = _recTextS->findChild("levelNumber");
        if (platform::Text* text = number ? number->getComponent<platform::Text>() : nullptr)
            text->text = std::to_string(data.levelNumber);
    }
    Log::info("record");
}

// The children's order matters: row 3 takes its name from child 3 and its time from child 13. A
// child or text that is missing leaves a null in the array, which localRecord skips, and is
// reported.
void MenuController::collectRecordTexts() {
    if (!wiring_.check(_recTextS, *this, "_recTextS")) return;
    for (std::size_t i = 0; i < boardRows; ++i) {
        platform::GameObject* name = _recTextS->child(i);
        platform::GameObject* score = _recTextS->child(i + boardRows);
        nameRec[i] = name ? name->getComponent<platform::Text>() : nullptr;
        scoreRec[i] = score ? score->getComponent<platform::Text>() : nullptr;
        if (!nameRec[i] || !scoreRec[i])
            wiring_.check(nullptr, *this, "_recTextS (20 children with texts: 10 names, then 10 times)");
    }
}

SOULRUN_COMPONENT(MenuController)
