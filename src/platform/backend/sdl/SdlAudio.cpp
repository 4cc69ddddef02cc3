/*
 * Opens an audio device, decodes clips to float samples at its rate and hands them to a mixer that
 * the device's callback pulls from. Opening loads the clips found in the audio directory;
 * submitting voices loads any named clip still missing before passing the voices on. Names that
 * failed are remembered, so each is reported once and not read again. Without a successful open
 * there is no mixer, and submitting does nothing.
 */
#include "platform/backend/sdl/SdlAudio.h"

#include "platform/backend/sdl/SdlLifetime.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <vector>

#include <stb_vorbis.h>

namespace platform {

namespace {

constexpr int kDeviceRate = 48000;

// While the sound drivers are probed, stderr goes nowhere: with no sound card, the system's sound library
// prints a screenful of its own configuration errors before SDL gives up. The reason still reaches the
// player as our one line, from SDL_GetError().
class QuietStderr {
  public:
    // Descriptor 2 belongs to the whole process, so other threads' messages are lost too while
    // this object lives. Pending output is flushed first so that it still reaches the real stderr.
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        // A negative value means the duplicate failed and stderr was never redirected.
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

// Converts interleaved samples of any SDL format to float at `rate`, keeping mono as mono.
bool convert(SDL_AudioFormat format, int channels, int rate, const Uint8* data, Uint32 bytes, int targetRate,
             std::vector<float>& out, int& outChannels) {
    // Sources with more than two channels are mixed down to stereo.
    outChannels = channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_F32SYS,
                          static_cast<Uint8>(outChannels), targetRate) < 0)
        return false;
    // SDL converts in place, so the buffer must hold the largest intermediate stage, which is the
    // input length times len_mult.
    std::vector<Uint8> buffer(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(cvt.len_mult) + 16);
    std::copy(data, data + bytes, buffer.begin());
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return false;
    // When no conversion is needed the data is already in the target form, and its length is the
    // input's. For example, 1000 mono 16-bit samples at the target rate go in as 2000 bytes and
    // come out as 4000, giving 1000 floats.
    const int converted = cvt.needed ? cvt.len_cvt : cvt.len;
    out.resize(static_cast<std::size_t>(converted) / sizeof(float));
    std::memcpy(out.data(), buffer.data(), out.size() * sizeof(float));
    return true;
}

}  // namespace

SdlAudio::~SdlAudio() {
    // Closing the device ends the callbacks, so it must happen before the mixer they use is
    // destroyed with the members.
    if (device_) SDL_CloseAudioDevice(device_);
    if (audioInit_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        quitSdlWhenUnused();
    }
}

bool SdlAudio::open(const std::string& contentDir, std::string& error) {
    directory_ = contentDir + "/audio";
    std::optional<QuietStderr> quiet(std::in_place);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound: ") + SDL_GetError();
        return false;
    }
    // Set as soon as the subsystem is up, so the destructor shuts it down even if opening the
    // device fails below.
    audioInit_ = true;
    SDL_AudioSpec want{};
    want.freq = kDeviceRate;
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::kOutputChannels;
    want.samples = 1024;
    want.callback = &SdlAudio::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Only the rate may differ from the request; SDL converts any other mismatch, so the callback
    // can count on float samples and the mixer's channel count.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    // Restores stderr before the clip errors below are printed.
    quiet.reset();
    if (!device_) {
        error = std::string("no sound device: ") + SDL_GetError();
        return false;
    }
    // A newly opened device is paused, so no callback can arrive before the mixer exists. Playback
    // is released at the end, once the clips are in.
    mixer_ = std::make_unique<Mixer>(have.freq);

    std::error_code ec;
    // With the error code overload, a missing directory gives an empty loop rather than an
    // exception, and opening still succeeds without clips.
    for (const auto& entry : std::filesystem::directory_iterator(directory_, ec)) {
        const auto extension = entry.path().extension();
        if (extension != ".wav" && extension != ".ogg") continue;
        std::string clipError;
        const std::string name = entry.path().filename().string();
        if (!loadClip(name, clipError)) {
            std::fprintf(stderr, "soulrun: %s\n", clipError.c_str());
            failed_.insert(name);
        }
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

// Needs the mixer, whose rate is the conversion target. The extension picks the decoder: .ogg goes
// to Vorbis and everything else is read as WAV.
bool SdlAudio::loadClip(const std::string& name, std::string& error) {
    const std::string path = directory_ + "/" + name;
    std::vector<float> samples;
    int channels = 1;
    bool ok = false;
    if (std::filesystem::path(name).extension() == ".ogg") {
        int fileChannels = 0, rate = 0;
        short* decoded = nullptr;
        const int frames = stb_vorbis_decode_filename(path.c_str(), &fileChannels, &rate, &decoded);
        if (frames > 0 && decoded) {
            // The decoder counts frames per channel, so 100 stereo frames are 200 samples, or 400
            // bytes.
            ok = convert(AUDIO_S16SYS, fileChannels, rate, reinterpret_cast<const Uint8*>(decoded),
                         static_cast<Uint32>(frames * fileChannels) * sizeof(short), mixer_->sampleRate(),
                         samples, channels);
        }
        // The decoder allocates with malloc. After a failed open the pointer is still null, which
        // free accepts.
        std::free(decoded);
        if (!ok) error = path + ": not a readable Ogg Vorbis file";
    } else {
        SDL_AudioSpec wav{};
        Uint8* data = nullptr;
        Uint32 bytes = 0;
        if (SDL_LoadWAV(path.c_str(), &wav, &data, &bytes)) {
            ok = convert(wav.format, wav.channels, wav.freq, data, bytes, mixer_->sampleRate(), samples,
                         channels);
            SDL_FreeWAV(data);
        }
        if (!ok) error = path + ": " + SDL_GetError();
    }
    if (ok) mixer_->addClip(name, std::move(samples), channels);
    return ok;
}

void SdlAudio::submit(std::span<const VoiceState> voices) {
    if (!mixer_) return;
    for (const VoiceState& v : voices) {
        // Skips voices without a clip name, clips already loaded and names that failed before,
        // leaving only new names to read from disk.
        if (!v.clip || v.clip->empty() || mixer_->findClip(*v.clip) || failed_.contains(*v.clip)) continue;
        std::string error;
        if (!loadClip(*v.clip, error)) {
            std::fprintf(stderr, "soulrun: %s\n", error.c_str());
            failed_.insert(*v.clip);
        }
    }
    mixer_->submit(voices);
}

// Runs on SDL's audio thread. The length arrives in bytes, so 8192 bytes are a span of 2048 floats
// for the mixer to fill.
void SdlAudio::callback(void* self, Uint8* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    audio->mixer_->mix(
        std::span<float>(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)));
}

}  // namespace platform
