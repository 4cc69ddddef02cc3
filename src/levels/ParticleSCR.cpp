/*
 * Looks up two transforms by child position in awake, then drives them from the trigger callbacks,
 * so reordering the children breaks the link. Either one stays null if its lookup fails, and each
 * callback checks the one it uses, so the effect and the shrinking work independently. Nothing
 * here restores the scale or shows the holder again.
 */
#include "levels/ParticleSCR.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/ComponentRegistry.h"

namespace {
constexpr float kShrink = 1.1f;
// From scale 1, seven steps give about 0.51 and the eighth about 0.47, which hides the holder.
constexpr float kHiddenAtScale = 0.5f;
}  // namespace

void ParticleSCR::describe(platform::Schema<ParticleSCR>& s) {
    s.setByComponent("takeParticle", "awake").setByComponent("soul_particle", "awake");
}

void ParticleSCR::awake() {
    platform::GameObject* holder = gameObject().child(0);
    platform::GameObject* visual = holder ? holder->child(0) : nullptr;
    platform::GameObject* effect = gameObject().child(1);
    soul_particle = visual ? &visual->transform : nullptr;
    takeParticle = effect ? &effect->transform : nullptr;
    if (!soul_particle || !takeParticle)
        platform::Log::info("ParticleSCR: " + gameObject().path() +
                            " needs a child holding the soul visual and a second child, the pickup effect");
}

void ParticleSCR::onTriggerEnter(platform::BoxCollider& other) {
    if (other.gameObject().tag != "Player" || !takeParticle) return;
    takeParticle->gameObject().setActive(true);
}

void ParticleSCR::onTriggerStay(platform::BoxCollider& other) {
    if (other.gameObject().tag != "Player" || !soul_particle) return;
    soul_particle->setLocalScale(soul_particle->localScale() / kShrink);
    // The parent is the holder found in awake; the effect is a separate child and is not hidden
    // with it.
    if (soul_particle->localScale().x <= kHiddenAtScale)
        soul_particle->parent()->gameObject().setActive(false);
}

SOULRUN_COMPONENT(ParticleSCR)
