#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class AudioSource;
class GameObject;
}  // namespace platform

class GlobalFunctions;
class ZuzuzeController;

// The pause panel's controls: pause and resume the game, or close the panel before leaving the scene.
class CanvasManger : public platform::Component {
  public:
    static void describe(platform::Schema<CanvasManger>& s);

    void Exit();
    void Exit2();
    void OffPausePanel();

    platform::GameObject* _fade = nullptr;
    platform::GameObject* _pausePanel = nullptr;
    GlobalFunctions* _G_func = nullptr;
    ZuzuzeController* _player = nullptr;
    platform::AudioSource* music = nullptr;
};
