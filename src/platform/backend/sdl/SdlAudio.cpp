/*
 * Opens the sound device and joins two threads: the main thread loads clips and submits voices,
 * while SDL's audio thread pulls the mixed samples through callback(). The mixer runs at the rate
 * the device really got, and convert() brings each decoded clip to that rate. Without a device
 * there is no mixer, and submit() does nothing.
 */
#include "platform/backend/sdl/SdlAudio.h"

#include "platform/backend/sdl/QuietStderr.h"
#include "platform/backend/sdl/SdlLifetime.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace platform {

namespace {

// The rate asked for; the device may settle on another.
constexpr int kDeviceRate = 48000;

// The converted clip of the longest sound at the device's rate, with room for SDL's working space.
constexpr std::size_t kMaxConvertBytes =
    std::size_t{SoundLimits::kMaxSeconds} * 192000 * 2 * sizeof(float) * 2;

// Converts a decoded sound to float at `targetRate`, keeping mono as mono and mixing more channels down to
// stereo; false with what is wrong.
bool convert(const DecodedSound& sound, int targetRate, std::vector<float>& out, int& outChannels,
             std::string& problem) {
    outChannels = sound.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(sound.channels), sound.rate, AUDIO_F32SYS,
                          static_cast<Uint8>(outChannels), targetRate) < 0) {
        problem = std::string("cannot convert it to the device's format: ") + SDL_GetError();
        return false;
    }
    const std::size_t bytes = sound.samples.size() * sizeof(float);
    // SDL converts in place, so the buffer must hold the largest intermediate form: len_mult times
    // the input.
    const std::size_t working = bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1));
    if (working > kMaxConvertBytes || bytes > static_cast<std::size_t>(INT32_MAX)) {
        problem = "too long to convert to the device's rate";
        return false;
    }
    std::vector<Uint8> buffer(working);
    std::memcpy(buffer.data(), sound.samples.data(), bytes);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(bytes);
    // When the formats already match, SDL_ConvertAudio is skipped and len_cvt is not used; the
    // length is then that of the input.
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        problem = std::string("cannot convert it to the device's format: ") + SDL_GetError();
        return false;
    }
    const int converted = cvt.needed ? cvt.len_cvt : cvt.len;
    out.resize(static_cast<std::size_t>(converted) / sizeof(float));
    std::memcpy(out.data(), buffer.data(), out.size() * sizeof(float));
    return true;
}

}  // namespace

SdlAudio::~SdlAudio() {
    // Closing the device stops the callback, which uses mixer_, before the members are destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
    if (audioInit_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        quitSdlWhenUnused();
    }
}

bool SdlAudio::open(const std::string& contentDir, std::string& error) {
    // Held in an optional so that stderr comes back right after the device is opened, not at the
    // end of the function.
    std::optional<QuietStderr> quiet(std::in_place);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound: ") + SDL_GetError();
        return false;
    }
    audioInit_ = true;
    SDL_AudioSpec want{};
    want.freq = kDeviceRate;
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::kOutputChannels;
    // 1024 sample frames are about 21 ms at 48000 Hz.
    want.samples = 1024;
    want.callback = &SdlAudio::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Only the rate may differ from the request; SDL converts format and channels itself, so the
    // callback can rely on floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    quiet.reset();
    if (!device_) {
        error = std::string("no sound device: ") + SDL_GetError();
        return false;
    }
    // The device opens paused, so the mixer can be made here before any callback needs it.
    mixer_ = std::make_unique<Mixer>(have.freq);
    clips_.emplace(*mixer_, contentDir + "/audio", convert);
    clips_->loadAll();
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

bool SdlAudio::loadClip(const std::string& name, std::string& error) {
    if (!clips_) {
        error = name + ": no sound device";
        return false;
    }
    return clips_->load(name, error);
}

void SdlAudio::submit(std::span<const VoiceState> voices) {
    if (!mixer_) return;
    // Clips are loaded before the mixer gets the voices that name them.
    clips_->loadNamed(voices);
    mixer_->submit(voices);
}

void SdlAudio::callback(void* self, Uint8* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    audio->mixer_->mix(
        std::span<float>(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)));
}

}  // namespace platform
