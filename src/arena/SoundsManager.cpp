/*
 * Plays one of four interface sounds when a scene control calls the matching method. start() looks
 * the sources up once, by fixed child names under the component's own object, and the methods then
 * restart the stored source. A sound that was not found stays null, which turns its method into a
 * silent no-op.
 */
#include "arena/SoundsManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/scene/ComponentRegistry.h"

namespace {
platform::AudioSource* childSound(const platform::GameObject& owner, const char* name) {
    const platform::GameObject* child = owner.findChild(name);
    return child ? child->getComponent<platform::AudioSource>() : nullptr;
}

// The stop comes first so that a sound still playing from the last press is cut off and begun
// again.
void playFromStart(platform::AudioSource* sound) {
    if (!sound) return;
    sound->stop();
    sound->play();
}
}  // namespace

void SoundsManager::describe(platform::Schema<SoundsManager>& s) {
    s.call("Exit", &SoundsManager::Exit)
        .call("Buy", &SoundsManager::Buy)
        .call("Select", &SoundsManager::Select)
        .call("LvlUp", &SoundsManager::LvlUp);
}

void SoundsManager::start() {
    exit = childSound(gameObject(), "exit_sound");
    buy = childSound(gameObject(), "buy_sound");
    select = childSound(gameObject(), "select_sound");
    lvlUp = childSound(gameObject(), "lvlUp_sound");
}

void SoundsManager::Exit() {
    playFromStart(exit);
}
void SoundsManager::Buy() {
    playFromStart(buy);
}
void SoundsManager::Select() {
    playFromStart(select);
}
void SoundsManager::LvlUp() {
    playFromStart(lvlUp);
}

SOULRUN_COMPONENT(SoundsManager)
