/*
 * Feeds a stored command number to two methods every frame: 1 raises the animator's "Start" flag,
 * 3 lowers it, and other numbers leave it as it was.
 */
#include "player/CameraController.h"

#include "platform/anim/Animator.h"
#include "platform/scene/ComponentRegistry.h"

void CameraController::describe(platform::Schema<CameraController>& s) {
    s.setByComponent("ghostEffectInt", "start")
        .ref("_animator", &CameraController::_animator)
        .call("GhostEffectIMPULSE", &CameraController::GhostEffectIMPULSE)
        .call("GhostEffectnDefault", &CameraController::GhostEffectnDefault);
}

void CameraController::start() {
    ghostEffectInt = 0;
}

void CameraController::update() {
    // The command is not cleared after use, so the flag is set again each frame while it stands at
    // 1 or 3.
    GhostEffectIMPULSE(ghostEffectInt);
    GhostEffectnDefault(ghostEffectInt);
}

void CameraController::GhostEffectIMPULSE(int o) {
    if (o == 1 && _animator) _animator->setBool("Start", true);
}

void CameraController::GhostEffectnDefault(int o) {
    if (o == 3 && _animator) _animator->setBool("Start", false);
}

SOULRUN_COMPONENT(CameraController)
