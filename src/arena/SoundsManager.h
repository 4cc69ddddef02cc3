#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class AudioSource;
}  // namespace platform

// Four one-shot interface sounds that scene controls play: leaving, buying, selecting, levelling up.
class SoundsManager : public platform::Component {
  public:
    static void describe(platform::Schema<SoundsManager>& s);

    void start() override;

    void Exit();
    void Buy();
    void Select();
    void LvlUp();

    platform::AudioSource* exit = nullptr;
    platform::AudioSource* buy = nullptr;
    platform::AudioSource* select = nullptr;
    platform::AudioSource* lvlUp = nullptr;
};
