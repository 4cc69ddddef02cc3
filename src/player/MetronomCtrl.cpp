/*
 * Adds up distance frame by frame until the timer is flagged as ended, and turns the whole metres
 * into the label text and the milestone animation. GlobalFunctions::multi() reads the same running
 * total as the run's result.
 */
#include "player/MetronomCtrl.h"

#include "common/Timer.h"
#include "common/UiText.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "player/ZuzuzeController.h"

void MetronomCtrl::describe(platform::Schema<MetronomCtrl>& s) {
    s.ref("timer", &MetronomCtrl::timer)
        .ref("_zuzuzeCtrl", &MetronomCtrl::_zuzuzeCtrl)
        .field("metros", &MetronomCtrl::metros);
}

void MetronomCtrl::start() {
    if (platform::GameObject* label = gameObject().findChild("Metr's"))
        metrsText = label->getComponent<platform::Text>();
    if (!metrsText)
        platform::Log::info("MetronomCtrl: no text on the child \"Metr's\" of " + gameObject().path());
    _animator = getComponent<platform::Animator>();
}

// The spacing widens with distance: 50 to 450 by 50, 1000 to 2500 by 500, 4000 to 19000 by 1000,
// then 30000 onwards by 10000. Zero counts too.
bool MetronomCtrl::isMilestone(long long m) {
    if (m < 500) return m >= 0 && m % 50 == 0;
    if (m > 500 && m < 3000) return m % 500 == 0;
    if (m > 3000 && m < 20000) return m % 1000 == 0;
    if (m > 20000 && m <= 999999) return m % 10000 == 0;
    return false;
}

void MetronomCtrl::update() {
    if (timer && timer->loseORwin) return;
    const float speed = _zuzuzeCtrl ? _zuzuzeCtrl->_speed : 0.0f;
    // A base of 2 is added to the speed: at speed 10, a 0.02 s frame adds 0.24 m.
    metros += platform::Time::deltaTime * (speed + 2.0f);
    const auto m = static_cast<long long>(metros);
    // The text is rebuilt when the whole metre changes; shown_ starts at -1 so that 0 is drawn
    // too.
    if (m != shown_) {
        showNumber(metrsText, m);
        shown_ = m;
    }
    if (_animator && isMilestone(m)) _animator->play("Metronom_over1000");
}

SOULRUN_COMPONENT(MetronomCtrl)
