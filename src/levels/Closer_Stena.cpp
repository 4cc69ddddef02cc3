/*
 * Drives a wall in timed steps after the player first enters its trigger. The trigger starts one
 * routine, which repeats MoveStena until the wall is low enough.
 */
#include "levels/Closer_Stena.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/ComponentRegistry.h"

namespace {
// the wall is driven while its local height is above this
constexpr float kLowestDrivenHeight = 4.0f;
}  // namespace

void Closer_Stena::describe(platform::Schema<Closer_Stena>& s) {
    s.field("_active_pos", &Closer_Stena::_active_pos)
        .field("speed", &Closer_Stena::speed)
        .field("yetUse", &Closer_Stena::yetUse)
        .call("EveryOneSecond", &Closer_Stena::EveryOneSecond);
}

void Closer_Stena::onTriggerEnter(platform::BoxCollider& other) {
    if (other.gameObject().tag != "Player" || yetUse) return;
    // Set before the routine starts, so entering again cannot start a second one and double the
    // pace.
    yetUse = true;
    startRoutine(EveryOneSecond());
}

platform::Routine Closer_Stena::EveryOneSecond() {
    // The first step comes at once. Steps change the world height but the loop tests the local
    // one: unparented, from 10 towards 3 at speed 2, the wall goes to 8, 6 and 4, then stops.
    do {
        MoveStena();
        co_await platform::WaitForSeconds{0.1f};
    } while (transform().localPosition().y > kLowestDrivenHeight);
}

void Closer_Stena::MoveStena() {
    glm::vec3 position = transform().position();
    const float target = static_cast<float>(_active_pos);
    const float distance = target - position.y;
    // A last step shorter than speed lands on the target instead of passing it.
    position.y = std::abs(distance) <= speed ? target : position.y + std::copysign(speed, distance);
    transform().setPosition(position);
}

SOULRUN_COMPONENT(Closer_Stena)
