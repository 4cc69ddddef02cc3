/*
 * Eases the carousel's content to a card after a swipe or a key press. `awake` measures the card
 * spacing and finds the cards, and `update` does nothing unless that succeeded. A swipe
 * (`setBool`) or a key (`readKeys`) sets `leftBool` or `rightBool`, and `update` then moves the
 * content towards the card nearest the matching marker until it is close enough. `vect2` holds the
 * position that `update` writes to the content in each frame without a drag.
 */
#include "frontend/ScrollSnap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Interpolate.h"
#include "platform/core/Keyboard.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiLayout.h"
#include "platform/world/World.h"

void ScrollSnap::describe(platform::Schema<ScrollSnap>& s) {
    s.field("speed", &ScrollSnap::speed)
        .refs("_levels", &ScrollSnap::_levels)
        .ref("leftRect", &ScrollSnap::leftRect)
        .ref("rightRect", &ScrollSnap::rightRect)
        .ref("scrollRect", &ScrollSnap::scrollRect)
        .call("scroll", &ScrollSnap::scroll)
        .call("setBool", &ScrollSnap::setBool);
}

void ScrollSnap::awake() {
    myRect = getComponent<platform::RectTransform>();
    if (_levels.size() < 3 || !_levels[1] || !_levels[2] || !myRect) {
        platform::Log::info(gameObject().path() +
                            ": ScrollSnap needs its own rectangle and at least three _levels");
        return;
    }
    // The spacing comes from the wired `_levels`, so it must be taken before the list is replaced
    // by the cards found by name. It assumes that all cards stand equally far apart.
    bttnDistance = std::abs(_levels[1]->anchoredPosition.x - _levels[2]->anchoredPosition.x);
    _levels.assign(cards, nullptr);
    for (std::size_t i = 0; i < cards; ++i) {
        const platform::GameObject* card = gameObject().findChild("Lvl" + std::to_string(i) + " Canvas");
        _levels[i] = card ? card->getComponent<platform::RectTransform>() : nullptr;
        if (!_levels[i]) {
            platform::Log::info(gameObject().path() + ": ScrollSnap has no card \"Lvl" + std::to_string(i) +
                                " Canvas\"");
            return;
        }
    }
    deltaDisLeft.assign(cards, 0.0f);
    deltaDisRight.assign(cards, 0.0f);
    // `update` writes `vect2` to the content even when nothing snaps, so the carousel starts at x
    // 900 with its own height kept.
    vect2 = {900.0f, myRect->anchoredPosition.y};
    ready_ = leftRect && rightRect;
    if (!ready_)
        platform::Log::info(gameObject().path() + ": ScrollSnap.leftRect and rightRect are not wired");
}

float ScrollSnap::worldX(const platform::RectTransform* rect) const {
    const platform::EventSystem* events = world().eventSystem();
    const glm::vec2 screen = events ? events->screenSize : glm::vec2(1280.0f, 720.0f);
    const glm::vec4 r = platform::UiLayout::screenRect(rect->gameObject(), screen);
    // The rectangle is left edge, top or bottom edge, width and height, so this is its horizontal
    // centre. Markers and cards are compared in the same screen coordinates, whatever their
    // parents.
    return r.x + r.z * 0.5f;
}

// `distances` must already hold `cards` entries, which `awake` sees to before it sets `ready_`.
int ScrollSnap::nearest(const platform::RectTransform* marker, std::vector<float>& distances) const {
    const float markerX = worldX(marker);
    int best = 0;
    for (std::size_t i = 0; i < cards; ++i) {
        distances[i] = std::abs(markerX - worldX(_levels[i]));
        // among equal distances the later card wins
        if (distances[i] <= distances[static_cast<std::size_t>(best)]) best = static_cast<int>(i);
    }
    return best;
}

bool ScrollSnap::readKeys() {
    using platform::Key;
    using platform::Keyboard;
    const bool left = Keyboard::wasPressed(Key::Left) || Keyboard::wasPressed(Key::A);
    const bool right = Keyboard::wasPressed(Key::Right) || Keyboard::wasPressed(Key::D);
    // Neither side pressed, or both in the same frame, moves nothing.
    if (left == right) return false;
    // a key moves the carousel a tenth of a card, as a short swipe leaves it, and the snap takes it on
    // from there to the neighbouring card
    myRect->anchoredPosition.x += (left ? 0.1f : -0.1f) * bttnDistance;
    // Keeps `vect2` in step with the nudge, since `update` writes it back to the content.
    vect2.x = myRect->anchoredPosition.x;
    leftBool = left;
    rightBool = right;
    return true;
}

void ScrollSnap::update() {
    if (!ready_) return;
    // Refreshed during a drag as well, so the card numbers are current when the drag ends.
    blockIDLeft = nearest(leftRect, deltaDisLeft);
    blockIDRight = nearest(rightRect, deltaDisRight);
    if (isScrolling) return;
    // The nudge has moved the cards against the markers, so the nearest ones must be found again
    // before a target is chosen.
    if (readKeys()) {
        blockIDLeft = nearest(leftRect, deltaDisLeft);
        blockIDRight = nearest(rightRect, deltaDisRight);
    }
    const float contentX = myRect->anchoredPosition.x;
    // The share of the remaining way covered in this frame: with speed 5 and a frame of 0.02 s it
    // is 0.1, so 400 units away the content moves 40. The steps shrink as it nears the card.
    const float t = speed * platform::Time::deltaTime;
    if (leftBool) {
        // Card 1 lies at content x 0. With a spacing of 400, card 0 is at 400 and card 3 at -800.
        const float target = -bttnDistance * static_cast<float>(blockIDLeft - 1);
        vect2 = {platform::lerp(contentX, target, t), myRect->anchoredPosition.y};
        // Easing by shares would take very long to arrive, so the snap ends within 10 units of the
        // target; the content may rest slightly off the card.
        if (contentX > target - 10.0f && contentX < target + 10.0f) leftBool = false;
    }
    if (rightBool) {
        const float target = -bttnDistance * static_cast<float>(blockIDRight - 1);
        vect2 = {platform::lerp(contentX, target, t), myRect->anchoredPosition.y};
        if (contentX > target - 10.0f && contentX < target + 10.0f) rightBool = false;
    }
    myRect->anchoredPosition = vect2;
}

int ScrollSnap::shownCard() const {
    if (leftBool) return blockIDLeft;
    if (rightBool) return blockIDRight;
    if (!myRect || bttnDistance <= 0.0f) return 0;
    // content x -bttnDistance (k - 1) shows card k
    const long card = std::lround(1.0f - myRect->anchoredPosition.x / bttnDistance);
    return static_cast<int>(std::clamp(card, 0L, static_cast<long>(cards) - 1));
}

void ScrollSnap::scroll(bool s) {
    isScrolling = s;
}

void ScrollSnap::setBool() {
    startRoutine(setBOOL());
}

platform::Routine ScrollSnap::setBOOL() {
    co_await platform::WaitForSeconds{0.1f};
    // The sign of the speed left 0.1 s after the call picks the side: content moving right goes to
    // the left marker's card. At exactly 0 no snap is started.
    const float velocity = scrollRect ? scrollRect->velocity.x : 0.0f;
    if (velocity > 0.0f) leftBool = true;
    if (velocity < 0.0f) rightBool = true;
}

SOULRUN_COMPONENT(ScrollSnap)
