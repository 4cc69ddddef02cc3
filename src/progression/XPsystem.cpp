#include "progression/XPsystem.h"

#include <algorithm>
#include <climits>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Interpolate.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/PendingAwards.h"
#include "progression/PlayerLevel.h"
#include "progression/Xp_manager.h"

namespace {

constexpr float kLevelUpPanelSeconds = 5.0f;
constexpr float kLooksFull = 0.999f;

// Experience is added in int, held to the int range so that a huge award or stored value cannot wrap.
int clampedSum(long long a, long long b) {
    return static_cast<int>(
        std::clamp(a + b, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

}  // namespace

void XPsystem::describe(platform::Schema<XPsystem>& s) {
    s.field("_inBetweenValue", &XPsystem::_inBetweenValue)
        .field("maxBetweenValue", &XPsystem::maxBetweenValue)
        .field("speed", &XPsystem::speed)
        .field("_fillAmount", &XPsystem::_fillAmount)
        .field("_level", &XPsystem::_level)
        .ref("_levelTextVisual", &XPsystem::_levelTextVisual)
        .ref("_foreGround", &XPsystem::_foreGround)
        .field("awardXp", &XPsystem::awardXp)
        .field("izok", &XPsystem::izok)
        .ref("_levelUP", &XPsystem::_levelUP)
        .ref("lvlUp_sound", &XPsystem::lvlUp_sound)
        .ref("_animator", &XPsystem::_animator)
        .ref("_aPlusXP", &XPsystem::_aPlusXP)
        .ref("_plusXPtext", &XPsystem::_plusXPtext)
        .call("SetLevel", &XPsystem::SetLevel)
        .call("SetBetweenValue", &XPsystem::SetBetweenValue)
        .call("AwardValue", &XPsystem::AwardValue)
        .call("GetOutManager", &XPsystem::GetOutManager)
        .call("SaveInManager", &XPsystem::SaveInManager)
        .call("LVLup", &XPsystem::LVLup)
        .call("Multiply", &XPsystem::Multiply)
        .call("ShowLevelUpPanel", &XPsystem::ShowLevelUpPanel)
        .call("closeLevelUpPanel", &XPsystem::closeLevelUpPanel);
}

void XPsystem::start() {
    tookOver_ = true;
    GetOutManager();
    AwardValue(awardXp);
}

void XPsystem::fixedUpdate() {
    Multiply();
    // while spill-over is pending the registry keeps the state from before the award
    if (izok == 0) SaveInManager();
}

void XPsystem::onDisable() {
    // a bar switched off before it ever started holds the scene's values, not the player's
    if (tookOver_) SaveInManager();
}

void XPsystem::GetOutManager() {
    // a registry value of 0 means nothing stored: the scene's value stays
    if (Xp_manager::levelNum != 0) {
        _level = Xp_manager::levelNum;
        showLevel();
    }
    if (Xp_manager::inBetweenValue != 0) _inBetweenValue = Xp_manager::inBetweenValue;
    if (Xp_manager::maxValue != 0) maxBetweenValue = Xp_manager::maxValue;
    if (Xp_manager::fillAmount != 0.0f) _fillAmount = Xp_manager::fillAmount;
    // while the save file is unread the bar shows a fresh start's values, and experience taken into it
    // would be lost: it stays pending
    if (Xp_manager::awardValue != 0 && PendingAwards::payable()) {
        awardXp = Xp_manager::awardValue;
        Xp_manager::awardValue = 0;
    }
}

void XPsystem::AwardValue(int award) {
    if (award > 0) {
        if (wiring_.check(_aPlusXP, *this, "_aPlusXP")) _aPlusXP->play("+XP");
        if (wiring_.check(_plusXPtext, *this, "_plusXPtext")) _plusXPtext->text = "+" + std::to_string(award);
    }
    const int sum = clampedSum(awardXp, _inBetweenValue);
    if (sum > maxBetweenValue) {
        izok = clampedSum(sum, -static_cast<long long>(maxBetweenValue));
        _inBetweenValue = clampedSum(maxBetweenValue, 1);
    } else {
        _inBetweenValue = sum;
        awardXp = 0;
    }
    if (PendingAwards::payable()) Xp_manager::awardValue = 0;
}

void XPsystem::Multiply() {
    if (!wiring_.check(_foreGround, *this, "_foreGround")) return;
    // A staged fill is set without easing and then cleared, so it applies once.
    if (_fillAmount != 0.0f) {
        _foreGround->setFillAmount(_fillAmount);
        _fillAmount = 0.0f;
    }
    // Runs before the easing, so a bar that becomes full in this step stays full until the next
    // one levels it up.
    LVLup();
    if (maxBetweenValue <= 0) {
        if (!thresholdReported_)
            platform::Log::info(gameObject().path() + ": XPsystem.maxBetweenValue is " +
                                std::to_string(maxBetweenValue) + ", not above 0; the bar stays as it is");
        thresholdReported_ = true;
        return;
    }
    const float target = static_cast<float>(_inBetweenValue) / static_cast<float>(maxBetweenValue);
    float fill = platform::lerp(_foreGround->fillAmount(), target, speed * platform::Time::deltaTime);
    // Easing only ever comes closer to a full bar: an award that fills it exactly would stand at
    // 0.9999996 for good, never levelling up. A bar that is to be full and looks full is full.
    if (target >= 1.0f && fill >= kLooksFull) fill = 1.0f;
    _foreGround->setFillAmount(fill);
}

void XPsystem::LVLup() {
    if (!_foreGround || _foreGround->fillAmount() < 1.0f) return;
    if (wiring_.check(_animator, *this, "_animator")) _animator->play("levelUp");
    ShowLevelUpPanel();
    _level = clampedSum(_level, 1);
    _foreGround->setFillAmount(0.0f);
    _inBetweenValue = 0;
    maxBetweenValue = clampedSum(maxBetweenValue, PlayerLevel::thresholdGrowth(_level));
    if (izok > 0) {
        _inBetweenValue = izok;
        izok = std::max(0, clampedSum(izok, -static_cast<long long>(maxBetweenValue)));
    }
    showLevel();
}

void XPsystem::ShowLevelUpPanel() {
    if (wiring_.check(lvlUp_sound, *this, "lvlUp_sound")) lvlUp_sound->play();
    if (!wiring_.check(_levelUP, *this, "_levelUP")) return;
    _levelUP->setActive(true);
    startRoutine(closeLevelUpPanel());
}

platform::Routine XPsystem::closeLevelUpPanel() {
    co_await platform::WaitForSeconds{kLevelUpPanelSeconds};
    if (_levelUP) _levelUP->setActive(false);
}

void XPsystem::SaveInManager() {
    Xp_manager::levelNum = _level;
    Xp_manager::inBetweenValue = _inBetweenValue;
    Xp_manager::maxValue = maxBetweenValue;
    // Without a bar image the level and threshold are still stored, and the registry's fill keeps
    // its old value.
    if (!_foreGround) return;
    _fillAmount = _foreGround->fillAmount();
    Xp_manager::fillAmount = _fillAmount;
}

void XPsystem::showLevel() {
    if (wiring_.check(_levelTextVisual, *this, "_levelTextVisual"))
        _levelTextVisual->text = std::to_string(_level);
}

SOULRUN_COMPONENT(XPsystem)
