#pragma once
// The software mixer behind the sound device. The main thread hands it the state of every audio source
// once a frame; the device's callback thread pulls interleaved stereo float samples from it.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Voice.h"

namespace platform {

class Mixer {
  public:
    static constexpr int kMaxVoices = 64;
    static constexpr int kOutputChannels = 2;

    // Decoded samples at the mixer's rate, interleaved when stereo.
    struct Clip {
        std::vector<float> samples;
        int channels = 1;
        std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    };

    explicit Mixer(int sampleRate);

    int sampleRate() const { return sampleRate_; }

    // Main thread. Clips live as long as the mixer; adding one under an existing name replaces nothing.
    const Clip* addClip(std::string name, std::vector<float> samples, int channels);
    const Clip* findClip(std::string_view name) const;

    // Main thread: the sources of this frame. A source left out of the list is stopped; clips are looked
    // up by name here, so a name without a loaded clip plays silence.
    void submit(std::span<const VoiceState> voices);

    // Audio thread: fills interleaved stereo frames, overwriting what is there.
    void mix(std::span<float> stereo);

  private:
    struct Command {
        std::uint32_t id = 0;
        const Clip* clip = nullptr;
        bool playing = false;
        bool paused = false;
        bool loop = false;
        bool mute = false;
        float volume = 1.0f;
        float pitch = 1.0f;
        std::uint32_t playSerial = 0;
    };

    struct Voice {
        Command state;
        bool occupied = false;  // holds a source from an earlier hand-off
        bool seen = false;      // named in the latest hand-off
        bool sounding = false;  // playing and not yet past the end of a one-shot clip
        double position = 0.0;  // in clip frames
    };

    void takeCommands();
    Voice* slotFor(std::uint32_t id);
    void apply(const Command& command);
    void mixVoice(Voice& voice, std::span<float> stereo) const;

    int sampleRate_;
    std::map<std::string, std::unique_ptr<Clip>, std::less<>> clips_;

    std::mutex handOff_;
    std::array<Command, kMaxVoices> pending_{};
    int pendingCount_ = 0;
    bool pendingFresh_ = false;

    // Owned by the audio thread.
    std::array<Command, kMaxVoices> commands_{};
    int commandCount_ = 0;
    std::array<Voice, kMaxVoices> voices_{};
};

}  // namespace platform
