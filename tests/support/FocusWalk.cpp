/*
 * Steers by screen position: each round looks up the focused and the wanted button afresh,
 * compares their centres and sends one press through the caller's function.
 */
#include "support/FocusWalk.h"

#include <cmath>

#include <glm/glm.hpp>

#include "app/GameSession.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/UiLayout.h"
#include "platform/world/World.h"

namespace test {

namespace {

// The rectangle is x, y, width, height: (100, 40, 60, 20) has its centre at (130, 50).
glm::vec2 centre(app::GameSession& session, const platform::GameObject& o) {
    const glm::vec4 r = platform::UiLayout::screenRect(o, session.screen());
    return {r.x + r.z / 2.0f, r.y + r.w / 2.0f};  // y upwards
}

}  // namespace

std::string focusedPath(app::GameSession& session) {
    const platform::Button* b = session.events().focus().focused();
    return b ? b->gameObject().path() : "";
}

bool walkFocusTo(app::GameSession& session, const std::string& path,
                 const std::function<void(Towards)>& press) {
    for (int presses = 0; presses < 12; ++presses) {
        const std::string focused = focusedPath(session);
        if (focused == path) return true;
        platform::GameObject* target = session.world().find(path);
        if (!target || !target->activeInHierarchy()) return false;
        platform::GameObject* from = focused.empty() ? nullptr : session.world().find(focused);
        if (!from) {
            press(Towards::Down);
            continue;
        }
        // A height difference of up to 20 counts as the same row. With d = (-90, 35) the press is
        // Up; once d.y is within 20, it is Left.
        const glm::vec2 d = centre(session, *target) - centre(session, *from);
        if (std::abs(d.y) > 20.0f)
            press(d.y > 0 ? Towards::Up : Towards::Down);
        else
            press(d.x > 0 ? Towards::Right : Towards::Left);
    }
    // The twelfth press has had no check inside the loop.
    return focusedPath(session) == path;
}

}  // namespace test
