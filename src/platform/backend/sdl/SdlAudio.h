#pragma once
// The sound device: opens SDL audio, decodes the clips under content/audio into the mixer at the
// device's rate, and lets the device's callback pull the mix.
#include <memory>
#include <optional>
#include <span>
#include <string>

#include <SDL.h>

#include "platform/audio/ClipLoader.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Voice.h"

namespace platform {

class SdlAudio {
  public:
    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False with a reason when there is no sound device; the game then plays silent.
    bool open(const std::string& contentDir, std::string& error);
    bool isOpen() const { return device_ != 0; }
    const Mixer* mixer() const { return mixer_.get(); }

    // Main thread, once a frame. A clip named for the first time is decoded here.
    void submit(std::span<const VoiceState> voices);

    // Decodes a .wav (or .ogg) file under content/audio into the mixer; false with a one-line reason.
    bool loadClip(const std::string& name, std::string& error);

  private:
    static void callback(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    bool audioInit_ = false;
    std::unique_ptr<Mixer> mixer_;
    std::optional<ClipLoader> clips_;
};

}  // namespace platform
