#pragma once
#include <cstdint>
#include <string>

#include "platform/audio/Voice.h"
#include "platform/core/Component.h"

namespace platform {

// Plays one clip at a time. The backend's mixer reads the sources' state once a frame.
class AudioSource : public Component {
  public:
    AudioSource();

    std::string clip;  // file name under content/audio
    float volume = 1.0f;
    float pitch = 1.0f;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = false;

    void awake() override;
    void play();
    void pause();
    void unPause();
    void stop();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }

    VoiceState voice() const;
    std::uint32_t playSerial() const { return playSerial_; }

  private:
    std::uint32_t id_;
    std::uint32_t playSerial_ = 0;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace platform
