#include "platform/physics/CharacterBody.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace platform {

namespace {

constexpr float kSkin = 1e-4f;

// How far `box` may travel along `axis` by `distance` before touching one of `solids`.
float clipAlongAxis(const Aabb& box, int axis, float distance, const std::vector<Aabb>& solids, bool& hit) {
    hit = false;
    if (distance == 0.0f) return 0.0f;
    float allowed = distance;
    for (const Aabb& s : solids) {
        bool across = true;
        for (int other = 0; other < 3; ++other) {
            if (other == axis) continue;
            if (!(box.min[other] < s.max[other] - kSkin && box.max[other] > s.min[other] + kSkin))
                across = false;
        }
        if (!across) continue;
        // a move that ends just touching a solid (within the skin) was stopped by it: landing exactly on
        // the ground in a step counts as grounded in that step
        if (distance > 0.0f && box.max[axis] <= s.min[axis] + kSkin) {
            const float gap = std::max(0.0f, s.min[axis] - box.max[axis]);
            if (gap - kSkin < allowed) {
                allowed = std::min(allowed, gap);
                hit = true;
            }
        } else if (distance < 0.0f && box.min[axis] >= s.max[axis] - kSkin) {
            const float gap = std::min(0.0f, s.max[axis] - box.min[axis]);
            if (gap + kSkin > allowed) {
                allowed = std::max(allowed, gap);
                hit = true;
            }
        }
    }
    return allowed;
}

void shift(Aabb& box, int axis, float d) {
    box.min[axis] += d;
    box.max[axis] += d;
}

}  // namespace

glm::vec3 CharacterBody::move(const glm::vec3& displacement) {
    if (!isActiveAndEnabled()) return glm::vec3{0.0f};
    Aabb box = worldBounds();
    Aabb region = box;
    for (int a = 0; a < 3; ++a) {
        region.min[a] += std::min(0.0f, displacement[a]) - stepOffset - 0.1f;
        region.max[a] += std::max(0.0f, displacement[a]) + stepOffset + 0.1f;
    }
    static thread_local std::vector<Aabb> solids = [] {
        std::vector<Aabb> v;
        v.reserve(512);
        return v;
    }();
    solids.clear();
    if (physics_) physics_->solidsNear(region, solids);

    glm::vec3 moved{0.0f};
    bool hit = false;
    // vertical first, so that a runner on the ground is held on it before it moves forward
    moved.y = clipAlongAxis(box, 1, displacement.y, solids, hit);
    shift(box, 1, moved.y);
    grounded_ = hit && displacement.y < 0.0f;
    hitAbove_ = hit && displacement.y > 0.0f;
    hitSides_ = false;
    for (int axis : {2, 0}) {
        float d = clipAlongAxis(box, axis, displacement[axis], solids, hit);
        if (hit && grounded_ && stepOffset > 0.0f) {
            // a low ledge ahead: climb it if the box fits on top
            Aabb raised = box;
            bool blockedUp = false;
            const float up = clipAlongAxis(raised, 1, stepOffset, solids, blockedUp);
            shift(raised, 1, up);
            bool hitRaised = false;
            const float dRaised = clipAlongAxis(raised, axis, displacement[axis], solids, hitRaised);
            if (std::abs(dRaised) > std::abs(d) + kSkin) {
                shift(raised, axis, dRaised);
                bool dummy = false;
                const float down = clipAlongAxis(raised, 1, -up, solids, dummy);
                shift(raised, 1, down);
                moved.y += up + down;
                box = raised;
                moved[axis] = dRaised;
                hitSides_ = hitSides_ || hitRaised;
                continue;
            }
        }
        hitSides_ = hitSides_ || hit;
        moved[axis] = d;
        shift(box, axis, d);
    }
    transform().translate(moved);
    return moved;
}

}  // namespace platform

#include "platform/scene/ComponentRegistry.h"

namespace platform {
namespace {
// A body is never a trigger volume: the flag it has from the box is refused rather than ignored.
std::optional<ContentFault> bodyIsNoTrigger(const CharacterBody& body) {
    if (!body.isTrigger) return std::nullopt;
    return ContentFault{&body, "isTrigger", "a character body cannot be a trigger volume; use a BoxCollider"};
}

void describeCharacterBody(Schema<CharacterBody>& s) {
    s.base(&describeBoxCollider).field("stepOffset", &CharacterBody::stepOffset).check(&bodyIsNoTrigger);
}
}  // namespace
SOULRUN_COMPONENT(CharacterBody, describeCharacterBody)
}  // namespace platform
