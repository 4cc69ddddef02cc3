/*
 * Resets the arena to its easiest level on waking, eases the fog and camera background towards a
 * given colour, and draws new values for the block generator. The generator is looked up once in
 * awake, so ToEasyLevel does nothing before then or when none is found.
 */
#include "arena/LevelController.h"

#include "arena/Generator.h"
#include "platform/core/Interpolate.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RenderSettings.h"

namespace {
glm::vec4 blend(const glm::vec4& from, const glm::vec4& to, float t) {
    return {platform::lerp(from.r, to.r, t), platform::lerp(from.g, to.g, t), platform::lerp(from.b, to.b, t),
            platform::lerp(from.a, to.a, t)};
}
}  // namespace

void LevelController::describe(platform::Schema<LevelController>& s) {
    s.ref("_camera", &LevelController::_camera)
        .field("mediumColor", &LevelController::mediumColor)
        .field("hardColor", &LevelController::hardColor)
        .ref("_canvas2", &LevelController::_canvas2)
        .setByComponent("level", "awake")
        .call("ToEasyLevel", &LevelController::ToEasyLevel)
        .call("ToMediumLevel", &LevelController::ToMediumLevel);
}

void LevelController::awake() {
    // The static handle follows whichever instance woke last, and stays null until one has.
    Canvas = _canvas2;
    _generatorController = getComponent<Generator>();
    level = eLevels::Easy;
}

void LevelController::ChangeFOGcolor(glm::vec4 color) {
    // Each call covers a share of the remaining gap, not of the whole way: at a deltaTime of 0.02
    // it is 4%. The colour therefore needs repeated calls and slows as it nears the target.
    if (_camera)
        _camera->backgroundColor = blend(_camera->backgroundColor, color, 2.0f * platform::Time::deltaTime);
    platform::RenderSettings::fogColor =
        blend(platform::RenderSettings::fogColor, color, 2.0f * platform::Time::deltaTime);
}

void LevelController::ToEasyLevel() {
    if (!_generatorController) return;
    _generatorController->y = platform::Random::range(-10, 11);
    _generatorController->z = platform::Random::range(10, 20);
}

void LevelController::ToMediumLevel() {}

SOULRUN_COMPONENT(LevelController)
