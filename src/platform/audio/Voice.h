#pragma once
// The state of one audio source as the main thread hands it to the mixer once a frame.
#include <cstdint>
#include <string>

namespace platform {

struct VoiceState {
    std::uint32_t id = 0;               // stable per audio source
    const std::string* clip = nullptr;  // clip file name under content/audio, or null
    bool playing = false;               // started and not stopped
    bool paused = false;
    bool loop = false;
    bool mute = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    std::uint32_t playSerial = 0;  // grows at every play(): the mixer restarts the clip from its start
};

}  // namespace platform
