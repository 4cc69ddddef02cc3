#include "platform/physics/Physics.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterBody.h"

namespace platform {

Physics::Physics() {
    colliders_.reserve(4096);
    bodies_.reserve(8);
    contacts_.reserve(256);
    overlapping_.reserve(64);
}

void Physics::add(Component& component) {
    if (auto* body = dynamic_cast<CharacterBody*>(&component)) {
        bodies_.push_back(body);
    } else if (auto* box = dynamic_cast<BoxCollider*>(&component)) {
        colliders_.push_back(box);
    }
}

void Physics::remove(Component& component) {
    auto* asBox = dynamic_cast<BoxCollider*>(&component);
    if (!asBox) return;
    switched(*asBox, false);
    std::erase(colliders_, asBox);
    if (auto* body = dynamic_cast<CharacterBody*>(asBox)) std::erase(bodies_, body);
    for (CharacterBody* b : bodies_) std::erase(b->touching_, asBox);
}

void Physics::switched(Component& component, bool on) {
    auto* box = dynamic_cast<BoxCollider*>(&component);
    if (!box || dynamic_cast<CharacterBody*>(box)) return;
    if (on)
        participants_.add(box);
    else
        participants_.remove(box);
}

namespace {

// Colliders on one object's children come one after another in the join order (a block's floor and
// obstacles): their parent's world placement is found once for the run of them. Nothing moves while a
// sweep reads the bounds.
class SharedParentBounds {
  public:
    Aabb of(const BoxCollider& c) {
        const GameObject& object = c.gameObject();
        const GameObject* parent = object.parent();
        if (!parent) {
            origin_ = glm::vec3{0.0f};
            scale_ = glm::vec3{1.0f};
        } else if (parent != last_) {
            parent->transform.worldPlacement(origin_, scale_);
        }
        last_ = parent;
        const glm::vec3 scale = scale_ * object.transform.localScale();
        const glm::vec3 middle = origin_ + scale_ * object.transform.localPosition() + scale * c.center;
        const glm::vec3 half = glm::abs(scale * c.size) * 0.5f;
        return Aabb{middle - half, middle + half};
    }

  private:
    const GameObject* last_ = nullptr;
    glm::vec3 origin_{0.0f}, scale_{1.0f};
};

}  // namespace

void Physics::solidsNear(const Aabb& region, std::vector<Aabb>& out) const {
    SharedParentBounds placed;
    for (const BoxCollider* c : participants_) {
        if (c->isTrigger || !c->participates()) continue;
        const Aabb bounds = placed.of(*c);
        if (bounds.overlaps(region)) out.push_back(bounds);
    }
}

void Physics::volumesNear(const Aabb& region, const std::string& tag, std::vector<Aabb>& out) const {
    SharedParentBounds placed;
    for (const BoxCollider* c : participants_) {
        if (!c->isTrigger || !c->participates()) continue;
        const Aabb bounds = placed.of(*c);
        if (bounds.overlaps(region) && c->gameObject().tag == tag) out.push_back(bounds);
    }
}

void Physics::gatherContacts(CharacterBody& body) {
    overlapping_.clear();
    const Aabb box = body.worldBounds();
    SharedParentBounds placed;
    for (BoxCollider* c : participants_)
        if (c->isTrigger && c->participates() && placed.of(*c).overlaps(box)) overlapping_.push_back(c);

    for (BoxCollider* before : body.touching_) {
        if (!before->participates()) continue;  // switched off while inside: no exit call
        const bool still = std::find(overlapping_.begin(), overlapping_.end(), before) != overlapping_.end();
        contacts_.push_back(Contact{&body, before, still ? ContactKind::Stay : ContactKind::Exit});
    }
    for (BoxCollider* now : overlapping_)
        if (std::find(body.touching_.begin(), body.touching_.end(), now) == body.touching_.end())
            contacts_.push_back(Contact{&body, now, ContactKind::Enter});
    body.touching_.assign(overlapping_.begin(), overlapping_.end());
}

void Physics::deliver(const Contact& contact) {
    auto call = [&](GameObject& receiver, BoxCollider& other) {
        // index loop: a handler may add a component (a copy made from a template)
        for (std::size_t i = 0; i < receiver.components().size(); ++i) {
            if (!receiver.activeInHierarchy()) return;
            Component* c = receiver.components()[i].get();
            switch (contact.kind) {
                case ContactKind::Enter:
                    c->onTriggerEnter(other);
                    break;
                case ContactKind::Stay:
                    c->onTriggerStay(other);
                    break;
                case ContactKind::Exit:
                    c->onTriggerExit(other);
                    break;
            }
        }
    };
    call(contact.body->gameObject(), *contact.volume);
    call(contact.volume->gameObject(), *contact.body);
}

void Physics::deliverContacts() {
    contacts_.clear();
    for (CharacterBody* body : bodies_) {
        if (body->participates())
            gatherContacts(*body);
        else
            body->touching_.clear();  // switched off inside a volume: no exit now, a new entry when back on
    }
    for (std::size_t i = 0; i < contacts_.size(); ++i) deliver(contacts_[i]);
}

}  // namespace platform
