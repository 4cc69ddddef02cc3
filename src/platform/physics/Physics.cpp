/*
 * Finds the boxes that overlap a region and turns trigger overlaps into enter, stay and exit
 * calls. Switched-on boxes other than bodies are in participants_, which both the region query and
 * the contact search walk. Each participating body's overlaps are compared with its touching_ list
 * from the previous run. The lists hold plain pointers, so a collider must go through remove()
 * before it is freed.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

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
    // A body is also a BoxCollider, so this cast has to come first; otherwise bodies would land
    // among the colliders.
    if (auto* body = dynamic_cast<CharacterBody*>(&component)) {
        bodies_.push_back(body);
        body->physics_ = this;
    } else if (auto* box = dynamic_cast<BoxCollider*>(&component)) {
        colliders_.push_back(box);
    }
}

void Physics::remove(Component& component) {
    auto* asBox = dynamic_cast<BoxCollider*>(&component);
    if (!asBox) return;
    switched(*asBox, false);
    std::erase(colliders_, asBox);
    if (auto* body = dynamic_cast<CharacterBody*>(asBox)) {
        std::erase(bodies_, body);
        body->physics_ = nullptr;
    }
    // Bodies still inside the removed box forget it, so the next gatherContacts does not follow a
    // dangling pointer. No exit call is made for it.
    for (CharacterBody* b : bodies_) std::erase(b->touching_, asBox);
}

void Physics::switched(Component& component, bool on) {
    auto* box = dynamic_cast<BoxCollider*>(&component);
    // Bodies stay out of participants_, so a moving body is not stopped by itself or by another
    // body.
    if (!box || dynamic_cast<CharacterBody*>(box)) return;
    if (on)
        participants_.add(box);
    else
        participants_.remove(box);
}

// A box's bounds are kept in the collider, so the box is tested before its object is looked at.
void Physics::solidsNear(const Aabb& region, const std::string& alsoTriggersTagged,
                         std::vector<Aabb>& out) const {
    for (const BoxCollider* c : participants_) {
        // Without this skip, an empty tag would match the triggers of untagged objects in the
        // comparison below.
        if (c->isTrigger && alsoTriggersTagged.empty()) continue;
        const Aabb bounds = c->worldBounds();
        if (!bounds.overlaps(region) || !c->participates()) continue;
        if (!c->isTrigger || c->gameObject().tag == alsoTriggersTagged) out.push_back(bounds);
    }
}

void Physics::gatherContacts(CharacterBody& body) {
    overlapping_.clear();
    const Aabb box = body.worldBounds();
    for (BoxCollider* c : participants_)
        if (c->isTrigger && c->worldBounds().overlaps(box) && c->participates()) overlapping_.push_back(c);

    // If the body touched A and B before and overlaps B and C now, A gets Exit, B gets Stay and
    // then C gets Enter.
    for (BoxCollider* before : body.touching_) {
        if (!before->participates()) continue;  // switched off while inside: no exit call
        const bool still = std::find(overlapping_.begin(), overlapping_.end(), before) != overlapping_.end();
        contacts_.push_back(Contact{&body, before, still ? ContactKind::Stay : ContactKind::Exit});
    }
    for (BoxCollider* now : overlapping_)
        if (std::find(body.touching_.begin(), body.touching_.end(), now) == body.touching_.end())
            contacts_.push_back(Contact{&body, now, ContactKind::Enter});
    // Updated before any handler runs, so the next step compares against what was found here, even
    // if a handler moves the body.
    body.touching_.assign(overlapping_.begin(), overlapping_.end());
}

void Physics::deliver(const Contact& contact) {
    auto call = [&](GameObject& receiver, BoxCollider& other) {
        // index loop: a handler may add a component (a copy made from a template)
        for (std::size_t i = 0; i < receiver.components().size(); ++i) {
            // Asked again before each component, because a handler may switch its object off. The
            // return ends the calls for this receiver only; the other object still gets its own.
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
    // The body's object hears of the contact first, then the volume's; each is handed the other's
    // collider.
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
