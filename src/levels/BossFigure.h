#pragma once
// What the boss set pieces share: finding the figure's animation controller and moving the figure.

namespace platform {
class Animator;
class Component;
class GameObject;
}  // namespace platform

namespace boss {

// The animation controller on `object`; logs one line naming `field` of `owner` when there is none.
platform::Animator* animatorOf(platform::GameObject* object, const platform::Component& owner,
                               const char* field);
// Moves `figure` to the world position of `place`; a missing one is logged and nothing moves.
void placeAt(platform::GameObject* figure, const platform::GameObject* place);

}  // namespace boss
