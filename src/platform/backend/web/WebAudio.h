#pragma once
// The page's sound: the desktop's mixer, its mix streamed through OpenAL, which the browser plays with Web
// Audio. Browsers hold sound back until the player first taps or presses a key; the stream starts then.
#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/ClipLoader.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Voice.h"

namespace platform {

class WebAudio {
  public:
    WebAudio() = default;
    ~WebAudio();
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    // False with a reason when the browser gives no sound; the game then plays silent.
    bool open(const std::string& contentDir, std::string& error);
    // Once a frame: this frame's voices, and the stream topped up.
    void submit(std::span<const VoiceState> voices);

  private:
    static constexpr int kRate = 48000;
    static constexpr int kBufferFrames = 1024;
    static constexpr int kBuffers = 6;  // about an eighth of a second ahead

    void fill(ALuint buffer);

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    ALuint source_ = 0;
    std::array<ALuint, kBuffers> buffers_{};
    std::unique_ptr<Mixer> mixer_;
    std::vector<float> mix_;
    std::vector<ALshort> pcm_;
    std::optional<ClipLoader> clips_;
};

}  // namespace platform
