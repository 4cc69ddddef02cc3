#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Transform;
}  // namespace platform

// A soul pickup's look: the pickup effect (child 1) shows when the runner enters, and the soul visual
// (child 0 of child 0) shrinks by 1.1 each physics step the runner stays, until its holder hides.
class ParticleSCR : public platform::Component {
  public:
    static void describe(platform::Schema<ParticleSCR>& s);

    void awake() override;
    void onTriggerEnter(platform::BoxCollider& other) override;
    void onTriggerStay(platform::BoxCollider& other) override;

    platform::Transform* takeParticle = nullptr;
    platform::Transform* soul_particle = nullptr;
};
