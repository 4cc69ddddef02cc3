/*
 * Offers two actions registered by name: one moves this component's object to the controller's
 * checkpoint, the other loads a scene by number.
 */
#include "levels/ZuzuzeRestartGame.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/world/World.h"
#include "player/ZuzuzeController.h"

void ZuzuzeRestartGame::describe(platform::Schema<ZuzuzeRestartGame>& s) {
    s.ref("_zuzuzeController", &ZuzuzeRestartGame::_zuzuzeController)
        .call("CheckPoint", &ZuzuzeRestartGame::CheckPoint)
        .call("Restart", &ZuzuzeRestartGame::Restart);
}

void ZuzuzeRestartGame::CheckPoint() {
    if (!_zuzuzeController) {
        platform::Log::info("ZuzuzeRestartGame: _zuzuzeController is not wired");
        return;
    }
    _zuzuzeController->live = !_zuzuzeController->live;
    // Without a checkpoint object the position stays as it is, and liveOn() is still started on
    // the controller.
    if (_zuzuzeController->CheckPoint)
        transform().setPosition(_zuzuzeController->CheckPoint->transform.position());
    _zuzuzeController->startRoutine(_zuzuzeController->liveOn());
}

void ZuzuzeRestartGame::Restart(int i) {
    if (platform::SceneManager* scenes = world().scenes()) scenes->loadScene(i);
    // timeScale is static and outlives the scene, so a 0 left by a pause would otherwise freeze
    // the loaded one.
    platform::Time::timeScale = 1.0f;
}

SOULRUN_COMPONENT(ZuzuzeRestartGame)
