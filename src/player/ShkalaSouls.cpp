/*
 * Keeps the soul value and its bar. Pickups and boosts add to the value without a cap; UpShkala(),
 * called from the interface's frame update, draws it, brings it back into range and then drains it
 * while upingSoulShkala is set. That flag lowers the value, it does not raise it.
 */
#include "player/ShkalaSouls.h"

#include "platform/core/Interpolate.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "player/MobileInput.h"
#include "progression/Gold_manager.h"

namespace {
// The gauge's ceiling, whatever value fills the bar.
constexpr float kFullGauge = 100.0f;
}  // namespace

void ShkalaSouls::describe(platform::Schema<ShkalaSouls>& s) {
    s.ref("_foreground", &ShkalaSouls::_foreground)
        .field("maxValue", &ShkalaSouls::maxValue)
        .setByComponent("currentValue", "start")
        .field("_speed", &ShkalaSouls::_speed)
        .field("upingSoulShkala", &ShkalaSouls::upingSoulShkala)
        .field("speed2", &ShkalaSouls::speed2)
        .ref("_mobileInput", &ShkalaSouls::_mobileInput)
        .call("UpShkala", &ShkalaSouls::UpShkala)
        .call("SetCurrentVal", &ShkalaSouls::SetCurrentVal)
        .call("setUpingSkalaBool", &ShkalaSouls::setUpingSkalaBool)
        .call("setUpingSkalaBool2", &ShkalaSouls::setUpingSkalaBool2)
        .call("setUping", &ShkalaSouls::setUping)
        .call("nonSetUping", &ShkalaSouls::nonSetUping);
}

void ShkalaSouls::start() {
    // stamina bought in the shop is spent on the first gauge that starts
    currentValue = static_cast<float>(Gold_manager::stamina);
    Gold_manager::stamina = 0;
}

void ShkalaSouls::UpShkala() {
    const float frameTime = platform::Time::deltaTime;
    if (_foreground) {
        // A value of 50 with maxValue 100 aims at a half-full bar; at _speed 5 a 0.02 s frame
        // covers a tenth of the gap. A maxValue of zero aims at empty instead of dividing.
        const float ratio = maxValue > 0 ? currentValue / static_cast<float>(maxValue) : 0.0f;
        _foreground->setFillAmount(platform::lerp(_foreground->fillAmount(), ratio, frameTime * _speed));
    }
    if (currentValue > kFullGauge) {
        currentValue = kFullGauge;
    } else if (currentValue <= 0.0f) {
        if (_mobileInput) _mobileInput->commandCameraOff();
        upingSoulShkala = false;
        currentValue = 0.0f;
    }
    // Draining comes after the range check, so a value that reaches zero here has its flag and the
    // camera switched off by the next call.
    if (upingSoulShkala) currentValue = platform::moveTowards(currentValue, 0.0f, speed2 * frameTime);
}

void ShkalaSouls::setUpingSkalaBool(float current) {
    currentValue += current;
}

platform::Routine ShkalaSouls::setUpingSkalaBool2(float current) {
    co_await platform::WaitForSeconds{0.2f};
    currentValue += current;
}

SOULRUN_COMPONENT(ShkalaSouls)
