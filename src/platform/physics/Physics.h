#pragma once
#include <string>
#include <vector>

#include "platform/core/JoinOrderList.h"
#include "platform/physics/Aabb.h"

namespace platform {

class Component;
class BoxCollider;
class CharacterBody;

// The world's colliders and bodies. Bodies sweep against solid boxes when they move; after each physics
// step the trigger overlaps of every enabled body are compared with the last step's and the enter, stay
// and exit calls are gathered first, then delivered, so a handler that moves or disables a body cannot
// disturb the sweep. Only the colliders switched on take part: most sit on pooled objects that are off,
// so the world tells the physics when a component is switched on or off and the sweeps walk a short list.
class Physics {
  public:
    Physics();

    void add(Component& component);
    void remove(Component& component);
    // The component's onEnable is about to be called (true) or its onDisable (false).
    void switched(Component& component, bool on);

    // The solid boxes near `region`, other than bodies.
    void solidsNear(const Aabb& region, std::vector<Aabb>& out) const { solidsNear(region, {}, out); }
    // The same, with the trigger volumes there whose object has the tag `alsoTriggersTagged` (none when it
    // is empty), in one walk.
    void solidsNear(const Aabb& region, const std::string& alsoTriggersTagged, std::vector<Aabb>& out) const;
    void deliverContacts();

    std::size_t colliderCount() const { return colliders_.size(); }
    // Colliders other than bodies that are switched on, in the order they joined the world.
    std::size_t participantCount() const { return participants_.size(); }

  private:
    enum class ContactKind { Enter, Stay, Exit };
    struct Contact {
        CharacterBody* body;
        BoxCollider* volume;
        ContactKind kind;
    };

    void gatherContacts(CharacterBody& body);
    static void deliver(const Contact& contact);

    std::vector<BoxCollider*> colliders_;  // not bodies
    // the switched-on ones, in the order they joined, so contacts come in the same order as before
    JoinOrderList<BoxCollider> participants_{4096};
    std::vector<CharacterBody*> bodies_;
    std::vector<Contact> contacts_;
    std::vector<BoxCollider*> overlapping_;
};

}  // namespace platform
