#pragma once

namespace platform {
class GameObject;
}

// Puts a dead runner back on its feet in normal (not slide) mode, as a revive and a lesson's retry do: the
// slide under way is over, the model stands at the runner root's origin playing "Run", the main body is on
// and the slide body off. Speeds, place and `live` are the caller's.
void standRunnerUp(platform::GameObject& player, platform::GameObject& model);
