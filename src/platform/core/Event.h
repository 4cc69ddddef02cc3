#pragma once
#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace platform {

class Component;

// A multicast event without arguments: a list of (object, member) pairs. Raising calls a snapshot of
// the list, so handlers may unsubscribe themselves or others while it runs. Subscribing twice calls
// twice. A component that subscribed and was destroyed (a scene load) is skipped, never called.
class Event {
  public:
    template <class T>
    void subscribe(T* object, void (T::*member)()) {
        forgetDestroyed();
        handlers_.push_back(makeHandler(object, member));
    }

    // Removes the last matching subscription, if any.
    template <class T>
    void unsubscribe(T* object, void (T::*member)()) {
        Handler probe = makeHandler(object, member);
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (it->object == probe.object && it->call == probe.call &&
                std::memcmp(it->member.data(), probe.member.data(), probe.member.size()) == 0) {
                handlers_.erase(std::next(it).base());
                return;
            }
        }
    }

    void raise();
    bool hasSubscribers() const;
    std::size_t subscriberCount() const { return handlers_.size(); }
    void clear() { handlers_.clear(); }

  private:
    using MemberBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Handler {
        void* object = nullptr;
        void (*call)(void*, const MemberBytes&) = nullptr;
        MemberBytes member{};
        std::weak_ptr<void> life;  // empty for objects that are not components
        bool tracksLife = false;
    };

    template <class T>
    static Handler makeHandler(T* object, void (T::*member)()) {
        static_assert(sizeof(member) <= sizeof(MemberBytes));
        Handler h;
        h.object = object;
        std::memcpy(h.member.data(), &member, sizeof(member));
        h.call = [](void* o, const MemberBytes& bytes) {
            void (T::*m)();
            std::memcpy(&m, bytes.data(), sizeof(m));
            (static_cast<T*>(o)->*m)();
        };
        if constexpr (std::is_base_of_v<Component, T>) {
            h.life = lifeOf(object);
            h.tracksLife = true;
        }
        return h;
    }

    static std::weak_ptr<void> lifeOf(Component* component);
    // Drops the subscriptions of destroyed components, so that a class event subscribed to anew in every
    // scene does not grow.
    void forgetDestroyed();

    std::vector<Handler> handlers_;
};

}  // namespace platform
