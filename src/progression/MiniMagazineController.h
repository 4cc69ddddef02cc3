#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/WiringReport.h"

namespace platform {
template <class T>
class Schema;
class AudioSource;
class Text;
}  // namespace platform

class GOLDsystem;

// The mini shop: sells stamina and revival items for the gold counter's gold. It keeps the two counts in
// its texts (children "10" and "1") and copies them into the registry after each purchase.
class MiniMagazineController : public platform::Component {
  public:
    static void describe(platform::Schema<MiniMagazineController>& s);

    void start() override;

    void BuyStamina();
    void BuyRevival();
    void OnPlashka_for_Magazine();
    void OffMagazine();

    platform::AudioSource* buy_sound = nullptr;

    struct Item {
        int price;
        int amount;
        int most;
    };
    static constexpr Item stamina{200, 10, 100};
    static constexpr Item revival{600, 1, 3};

  private:
    // Buys one `item` counted in `text`; returns the new count, or nothing when the purchase is refused.
    std::optional<int> buy(const Item& item, platform::Text* text, const char* textName);
    void findTexts();
    // Says why a purchase was refused, for a moment.
    void tell(std::string line);
    platform::Routine hideNotice();
    void raiseGoldBar(int sortingOrder);

    platform::Text* _stamina_text = nullptr;
    platform::Text* _revival_text = nullptr;
    GOLDsystem* goldSytem = nullptr;
    platform::GameObject* goldBar = nullptr;
    platform::Text* _notice = nullptr;  // optional: why a purchase was refused
    platform::RoutineHandle noticeTimer_{};
    bool textsFound_ = false;
    platform::WiringReport wiring_;
};
