/*
 * Pauses and resumes the game through the global time scale, together with the fade, the pause
 * panel and the music. Exit() pauses and Exit2() takes back each of its steps, while
 * OffPausePanel() hides the panel alone and, in the arena with a live runner, drops two listeners
 * of the death event. Objects that are not wired are skipped.
 */
#include "arena/CanvasManger.h"

#include "common/ArenaScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/world/World.h"
#include "player/GlobalFunctions.h"
#include "player/ZuzuzeController.h"

void CanvasManger::describe(platform::Schema<CanvasManger>& s) {
    s.ref("_fade", &CanvasManger::_fade)
        .ref("_pausePanel", &CanvasManger::_pausePanel)
        .ref("_G_func", &CanvasManger::_G_func)
        .ref("_player", &CanvasManger::_player)
        .ref("music", &CanvasManger::music)
        .call("Exit", &CanvasManger::Exit)
        .call("Exit2", &CanvasManger::Exit2)
        .call("OffPausePanel", &CanvasManger::OffPausePanel);
}

void CanvasManger::Exit() {
    platform::Time::timeScale = 0.0f;
    if (_fade) _fade->setActive(true);
    if (_pausePanel) _pausePanel->setActive(true);
    if (music) music->pause();
}

void CanvasManger::Exit2() {
    if (music) music->unPause();
    if (_pausePanel) _pausePanel->setActive(false);
    if (_fade) _fade->setActive(false);
    // Goes back to 1, whatever the scale was before the pause.
    platform::Time::timeScale = 1.0f;
}

void CanvasManger::OffPausePanel() {
    if (_pausePanel) _pausePanel->setActive(false);
    const auto* scenes = world().scenes();
    if (!scenes || scenes->activeSceneNumber() != kArenaScene || !_player || !_player->live || !_G_func)
        return;
    // From here on a death no longer calls these two methods on _G_func.
    ZuzuzeController::deathEvent.unsubscribe(_G_func, &GlobalFunctions::multi);
    ZuzuzeController::deathEvent.unsubscribe(_G_func, &GlobalFunctions::multi_G);
}

SOULRUN_COMPONENT(CanvasManger)
