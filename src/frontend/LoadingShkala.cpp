/*
 * Loads a scene in the background while a bar and a picture show how far it is. LoadLevel checks
 * the scene number, shows this object and starts the routine LoadAsync, which holds the new scene
 * back until the progress reads 0.9 and then lets it take over. The two Off methods hide the
 * end-of-level panels, and OffLosePanel also takes handlers off the player's static death event.
 */
#include "frontend/LoadingShkala.h"

#include "platform/core/GameObject.h"
#include "platform/core/Interpolate.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/world/World.h"
#include "player/GlobalFunctions.h"
#include "player/ZuzuzeController.h"

void LoadingShkala::describe(platform::Schema<LoadingShkala>& s) {
    s.ref("_shkala", &LoadingShkala::_shkala)
        .ref("winPanel", &LoadingShkala::winPanel)
        .ref("losePanel", &LoadingShkala::losePanel)
        .field("imagesLoading", &LoadingShkala::imagesLoading)
        .ref("_zuzuzeImage", &LoadingShkala::_zuzuzeImage)
        .ref("_G_func", &LoadingShkala::_G_func)
        .ref("_player", &LoadingShkala::_player)
        .call("LoadLevel", &LoadingShkala::LoadLevel)
        .call("OffWinPanel", &LoadingShkala::OffWinPanel)
        .call("OffLosePanel", &LoadingShkala::OffLosePanel);
}

// Finds the first tenth that lies above the fill: 0.35 is not below 0.3 but is below 0.4, so k is
// 3. A fill of 0.8 or more ends at 7.
std::size_t LoadingShkala::pictureFor(float fill) {
    for (std::size_t k = 0; k < 8; ++k)
        if (fill < 0.1f * static_cast<float>(k + 1)) return k;
    return 7;
}

// An index past the list is logged and the old picture stays. The texture is assigned only when it
// differs, since LoadAsync calls this again from frame to frame.
void LoadingShkala::showPicture(std::size_t k) {
    if (!_zuzuzeImage) return;
    if (k >= imagesLoading.size()) {
        platform::Log::info(gameObject().path() + ": LoadingShkala has no picture " + std::to_string(k) +
                            " (imagesLoading needs 9)");
        return;
    }
    if (_zuzuzeImage->texture != imagesLoading[k]) _zuzuzeImage->texture = imagesLoading[k];
}

// The number is checked before the object is activated, so an unknown scene does not bring up a
// loading screen that has nothing to load.
void LoadingShkala::LoadLevel(int index) {
    platform::SceneManager* scenes = world().scenes();
    if (!scenes || !scenes->entry(index)) {
        platform::Log::info(gameObject().path() + ": LoadingShkala cannot load scene number " +
                            std::to_string(index));
        return;
    }
    gameObject().setActive(true);
    startRoutine(LoadAsync(index));
}

platform::Routine LoadingShkala::LoadAsync(int index) {
    platform::SceneManager* scenes = world().scenes();
    // Checked here too, because this method is public and can be started without LoadLevel.
    if (!scenes || !scenes->entry(index)) {
        platform::Log::info(gameObject().path() + ": LoadingShkala cannot load scene number " +
                            std::to_string(index));
        co_return;
    }
    std::shared_ptr<platform::AsyncLoad> load = scenes->loadSceneAsync(index);
    // Set before the first wait, so that a quick load cannot switch scenes before the bar and the
    // last picture are set below.
    load->allowSceneActivation = false;
    while (true) {
        if (load->isDone || load->failed) co_return;
        if (_shkala) {
            // The step is limited to the frame's time: with a fill of 0.10, a progress of 0.5 and
            // a frame of 0.02 s, the bar goes to 0.12.
            _shkala->setFillAmount(
                platform::moveTowards(_shkala->fillAmount(), load->progress, platform::Time::deltaTime));
            const float f = _shkala->fillAmount();
            // From 0.8 up the picture stays as it is until the last one, number 8, is set below.
            if (f < 0.8f) showPicture(pictureFor(f));
        }
        // The test is for exactly 0.9f, the value at which the load waits for activation. The loop
        // then goes on until the load reports that it is done or has failed.
        if (load->progress == 0.9f) {
            if (_shkala) _shkala->setFillAmount(1.0f);
            showPicture(8);
            load->allowSceneActivation = true;
            // Puts the clock back to normal speed, so that a pause or slow motion does not carry
            // over into the new scene.
            platform::Time::timeScale = 1.0f;
        }
        co_await platform::NextFrame{};
    }
}

void LoadingShkala::OffWinPanel() {
    if (winPanel) winPanel->setActive(false);
}

void LoadingShkala::OffLosePanel() {
    if (losePanel) losePanel->setActive(false);
    // The panel is hidden in any case; the handlers are touched only when both references are set
    // and the player is live. In scene number 2 both multi and multi_G come off, elsewhere multi_G
    // alone.
    if (!_player || !_G_func) return;
    platform::SceneManager* scenes = world().scenes();
    if (scenes && scenes->activeSceneNumber() == 2 && _player->live)
        ZuzuzeController::deathEvent.unsubscribe(_G_func, &GlobalFunctions::multi);
    if (_player->live) ZuzuzeController::deathEvent.unsubscribe(_G_func, &GlobalFunctions::multi_G);
}

SOULRUN_COMPONENT(LoadingShkala)
