#include "frontend/MenuController.h"

#include <cstdio>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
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
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(time));
    return buffer;
}

}  // namespace

void MenuController::describe(platform::Schema<MenuController>& s) {
    s.ref("_choicePanel", &MenuController::_choicePanel)
        .ref("_recTextS", &MenuController::_recTextS)
        .ref("_recordPanel", &MenuController::_recordPanel)
        .refs("dataRecord", &MenuController::dataRecord)
        .ref("brindlexPanel", &MenuController::brindlexPanel)
        .call("SaveData", &MenuController::SaveData)
        .call("LoadData", &MenuController::LoadData)
        .call("localRecord", static_cast<void (MenuController::*)(int)>(&MenuController::localRecord));
}

void MenuController::awake() {
    platform::Time::timeScale = 1.0f;
    logWithBool("ads", Xp_manager::ads);
    if (!SaveLoadManager::fileExists()) SaveData();
    logWithBool("adsBeforeSave ", Xp_manager::ads);
    if (Xp_manager::firstMinute) {
        LoadData();
        Xp_manager::firstMinute = false;
    }
    logWithBool("adsLoad ", Xp_manager::ads);
    for (std::size_t i = 0; i < Xp_manager::records.size(); ++i) {
        if (Xp_manager::records[i] == 0.0f) continue;
        if (i < dataRecord.size() && dataRecord[i])
            BecomeRecords(*dataRecord[i], static_cast<int>(i));
        else
            wiring_.check(nullptr, *this, "dataRecord (a board for each stored time)");
    }
    if (Xp_manager::firstTime && wiring_.check(brindlexPanel, *this, "brindlexPanel"))
        brindlexPanel->setActive(true);
    collectRecordTexts();
}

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

void MenuController::LoadData() {
    if (std::optional<Data> data = SaveLoadManager::Load()) data->applyToRegistry();
    logWithBool("LOAD FirstTime ", Xp_manager::firstTime);
}

void MenuController::BecomeRecords(DataRecord& board, int a) {
    if (a < 0 || static_cast<std::size_t>(a) >= Xp_manager::records.size()) {
        Log::info(gameObject().path() + ": MenuController has no stored time number " + std::to_string(a));
        return;
    }
    youIndex = board.youRow();
    board.insertTime(Xp_manager::records[static_cast<std::size_t>(a)]);
}

void MenuController::localRecord(int board) {
    if (board < 0 || static_cast<std::size_t>(board) >= dataRecord.size() ||
        !dataRecord[static_cast<std::size_t>(board)]) {
        Log::info(gameObject().path() + ": MenuController has no board number " + std::to_string(board));
        return;
    }
    localRecord(*dataRecord[static_cast<std::size_t>(board)]);
}

void MenuController::localRecord(DataRecord& data) {
    if (wiring_.check(_choicePanel, *this, "_choicePanel")) _choicePanel->setActive(false);
    if (wiring_.check(_recordPanel, *this, "_recordPanel")) _recordPanel->setActive(true);
    for (std::size_t i = 0; i < boardRows; ++i) {
        const bool filled = i < data.rows();
        if (platform::Text* name = nameRec[i]) {
            name->text = filled ? data.names[i] : std::string();
            name->color = name->text == DataRecord::playerName ? kPlayerRowColour : kOtherRowColour;
        }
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
