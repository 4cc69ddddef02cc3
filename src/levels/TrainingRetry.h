#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class AudioSource;
class GameObject;
}  // namespace platform

class GlobalFunctions;
class ShkalaSouls;
class ZuzuzeController;

// The training's "Try again": after a death the runner goes back to the start of the lesson it died in,
// not to lesson 1. Each lesson's gate tells it where that lesson starts (`lessonBegins`, from a
// TrainingCheckPoint), which becomes the runner's `CheckPoint`. `BackToLesson` hides the lose panel, stands
// the runner up with its speeds, music and the soul gauge it had when the lesson began, and makes it alive
// again; the same button then calls `CheckPoint` of ZuzuzeRestartGame, which moves the runner there.
class TrainingRetry : public platform::Component {
  public:
    static void describe(platform::Schema<TrainingRetry>& s);

    void lessonBegins(platform::GameObject& restartAt);
    void BackToLesson();

    ZuzuzeController* runner = nullptr;
    platform::GameObject* zuzuze = nullptr;  // the runner's model
    platform::GameObject* losePanel = nullptr;
    platform::GameObject* deathFade = nullptr;
    GlobalFunctions* globalFunc = nullptr;
    ShkalaSouls* souls = nullptr;
    float speed = 0.0f;
    float defaultSpeed = 0.0f;
    float forceSpeed = 0.0f;
    float musicVolume = 0.7f;

  private:
    float lessonSouls_ = 0.0f;
};
