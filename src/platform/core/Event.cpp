/*
 * Raises an event from a copy of its subscriptions and recognises destroyed components by their
 * expired life tokens.
 */
#include "platform/core/Event.h"

#include "platform/core/Component.h"

namespace platform {

std::weak_ptr<void> Event::lifeOf(Component* component) {
    return component->lifeToken();
}

void Event::forgetDestroyed() {
    std::erase_if(handlers_, [](const Handler& h) { return h.tracksLife && h.life.expired(); });
}

bool Event::hasSubscribers() const {
    for (const Handler& h : handlers_)
        if (!h.tracksLife || !h.life.expired()) return true;
    return false;
}

void Event::raise() {
    constexpr std::size_t kInline = 32;
    std::array<Handler, kInline> inlineSnapshot;
    std::vector<Handler> bigSnapshot;
    const Handler* snapshot = inlineSnapshot.data();
    const std::size_t count = handlers_.size();
    // Up to 32 handlers are copied into the stack array; a longer list needs a heap copy.
    if (count <= kInline) {
        std::copy(handlers_.begin(), handlers_.end(), inlineSnapshot.begin());
    } else {
        bigSnapshot = handlers_;
        snapshot = bigSnapshot.data();
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Handler& h = snapshot[i];
        if (h.tracksLife) {
            // Checked just before the call, so a component destroyed by an earlier handler is
            // skipped. A handler merely unsubscribed during the raise is still called from the
            // copy.
            auto alive = h.life.lock();
            if (!alive) continue;
            h.call(h.object, h.member);
        } else {
            h.call(h.object, h.member);
        }
    }
}

}  // namespace platform
