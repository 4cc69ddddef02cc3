/*
 * Runs a small shop in which the count texts are the working copy of what the player owns. start
 * fills them from the registry; a purchase reads the count back from its text, checks the gold and
 * the carrying limit, pays through the gold counter and writes the new count to the text. The Buy
 * methods then store that count in the registry and save. A refusal over gold or the limit shows a
 * notice, which a routine hides again.
 */
#include "progression/MiniMagazineController.h"

#include <charconv>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "progression/GOLDsystem.h"
#include "progression/Gold_manager.h"
#include "progression/SaveLoadManager.h"

namespace {

// The whole decimal number a count text holds, or nothing.
std::optional<int> countIn(const platform::Text& text) {
    int value = 0;
    const char* first = text.text.data();
    const char* last = first + text.text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // Characters left over after the digits count as a failure too: "10" gives 10, while "10x", "
    // 10" and an empty text give nothing.
    if (error != std::errc{} || end != last) return std::nullopt;
    return value;
}

platform::Text* textOfChild(const platform::GameObject& object, const char* name) {
    const platform::GameObject* child = object.findChild(name);
    return child ? child->getComponent<platform::Text>() : nullptr;
}

}  // namespace

void MiniMagazineController::describe(platform::Schema<MiniMagazineController>& s) {
    s.ref("goldSytem", &MiniMagazineController::goldSytem)
        .ref("goldBar", &MiniMagazineController::goldBar)
        .ref("buy_sound", &MiniMagazineController::buy_sound)
        .ref("_notice", &MiniMagazineController::_notice)
        .call("BuyStamina", &MiniMagazineController::BuyStamina)
        .call("BuyRevival", &MiniMagazineController::BuyRevival)
        .call("OnPlashka_for_Magazine", &MiniMagazineController::OnPlashka_for_Magazine)
        .call("OffMagazine", &MiniMagazineController::OffMagazine);
}

void MiniMagazineController::start() {
    findTexts();
    if (_stamina_text) _stamina_text->text = std::to_string(Gold_manager::stamina);
    if (_revival_text) _revival_text->text = std::to_string(Gold_manager::revival);
}

void MiniMagazineController::findTexts() {
    if (textsFound_) return;
    // Set before the search, so a missing child is looked for only once; its text stays null and
    // is left to the wiring check in buy.
    textsFound_ = true;
    _stamina_text = textOfChild(gameObject(), "10");
    _revival_text = textOfChild(gameObject(), "1");
}

void MiniMagazineController::BuyStamina() {
    findTexts();
    // When buy refuses, it returns nothing, and neither the registry's count nor the save file is
    // touched here.
    if (std::optional<int> count = buy(stamina, _stamina_text, "_stamina_text (child \"10\")")) {
        Gold_manager::stamina = *count;
        SaveLoadManager::Save();  // gold spent reaches the disk at once, with what it bought
    }
}

void MiniMagazineController::BuyRevival() {
    findTexts();
    if (std::optional<int> count = buy(revival, _revival_text, "_revival_text (child \"1\")")) {
        Gold_manager::revival = *count;
        SaveLoadManager::Save();
    }
}

std::optional<int> MiniMagazineController::buy(const Item& item, platform::Text* text, const char* textName) {
    if (!wiring_.check(goldSytem, *this, "goldSytem")) return std::nullopt;
    if (!wiring_.check(text, *this, textName)) return std::nullopt;
    const std::optional<int> owned = countIn(*text);
    if (!owned) {
        platform::Log::info(gameObject().path() + ": the shop's count text \"" + text->text +
                            "\" is not a whole number; nothing bought");
        return std::nullopt;
    }
    if (goldSytem->gold < item.price) {
        tell("Not enough gold: " + std::to_string(item.price - goldSytem->gold) + " more needed");
        return std::nullopt;
    }
    // Tests whether a whole pack still fits: for stamina 100 - 10 = 90, so a count of 90 may buy
    // and reach 100, while 91 is refused. Subtracting from the limit also avoids the overflow that
    // adding to a huge count could cause.
    if (*owned > item.most - item.amount) {
        tell("You already carry the most: " + std::to_string(item.most));
        return std::nullopt;
    }
    if (wiring_.check(buy_sound, *this, "buy_sound")) buy_sound->play();
    // The price is handed to the counter as a negative award, -200 for stamina, before MinusGold
    // is called. The refusals all return above this point, so a refused purchase costs nothing.
    goldSytem->awardGold = -item.price;
    goldSytem->MinusGold();
    text->text = std::to_string(*owned + item.amount);
    return countIn(*text);
}

void MiniMagazineController::tell(std::string line) {
    if (!_notice) return;
    _notice->text = std::move(line);
    _notice->gameObject().setActive(true);
    // A refusal while an earlier notice still shows starts the 1.8 seconds afresh; the old timer,
    // left running, would hide the new line too early.
    if (noticeTimer_) stopRoutine(noticeTimer_);
    noticeTimer_ = startRoutine(hideNotice());
}

platform::Routine MiniMagazineController::hideNotice() {
    co_await platform::WaitForSecondsRealtime{1.8f};
    if (_notice) _notice->gameObject().setActive(false);
}

void MiniMagazineController::OnPlashka_for_Magazine() {
    gameObject().setActive(true);
    raiseGoldBar(1);
    platform::Log::info("Open Magazine");
}

void MiniMagazineController::OffMagazine() {
    if (_notice) _notice->gameObject().setActive(false);
    gameObject().setActive(false);
    raiseGoldBar(-1);
    platform::Log::info("OffMagazine");
}

void MiniMagazineController::raiseGoldBar(int sortingOrder) {
    if (!wiring_.check(goldBar, *this, "goldBar")) return;
    // A gold bar that has no Canvas is reported through the same wiring check, by handing it null.
    if (auto* canvas = goldBar->getComponent<platform::Canvas>())
        canvas->sortingOrder = sortingOrder;
    else
        wiring_.check(nullptr, *this, "goldBar's canvas");
}

SOULRUN_COMPONENT(MiniMagazineController)
