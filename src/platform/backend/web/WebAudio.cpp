#include "platform/backend/web/WebAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace platform {

namespace {

std::uint32_t le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

struct Pcm {
    std::vector<float> samples;
    int channels = 1;
    int rate = 0;
};

// 8- or 16-bit integer PCM in a RIFF WAVE file, the kind the game's sounds are; nothing for any other.
std::optional<Pcm> readWav(const std::vector<std::uint8_t>& file) {
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 ||
        std::memcmp(file.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    int format = 0, channels = 0, rate = 0, bits = 0;
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::uint32_t size = le32(file.data() + at + 4);
        const std::uint8_t* body = file.data() + at + 8;
        if (size > file.size() - at - 8) return std::nullopt;
        if (std::memcmp(file.data() + at, "fmt ", 4) == 0 && size >= 16) {
            format = le16(body);
            channels = le16(body + 2);
            rate = static_cast<int>(le32(body + 4));
            bits = le16(body + 14);
        } else if (std::memcmp(file.data() + at, "data", 4) == 0) {
            if (format != 1 || channels < 1 || channels > 2 || rate < 8000 || rate > 192000 ||
                (bits != 8 && bits != 16))
                return std::nullopt;
            Pcm pcm;
            pcm.channels = channels;
            pcm.rate = rate;
            const std::size_t count = size / static_cast<std::size_t>(bits / 8);
            pcm.samples.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                pcm.samples[i] =
                    bits == 16 ? static_cast<float>(static_cast<std::int16_t>(le16(body + i * 2))) / 32768.0f
                               : (static_cast<float>(body[i]) - 128.0f) / 128.0f;
            return pcm;
        }
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

// Linear resampling to the mixer's rate; sounds effects and music at 44.1 or 48 kHz need no better.
std::vector<float> resample(const Pcm& pcm, int rate) {
    if (pcm.rate == rate) return pcm.samples;
    const std::size_t frames = pcm.samples.size() / static_cast<std::size_t>(pcm.channels);
    const std::size_t outFrames = static_cast<std::size_t>(static_cast<double>(frames) * rate / pcm.rate);
    std::vector<float> out(outFrames * static_cast<std::size_t>(pcm.channels));
    const double step = static_cast<double>(pcm.rate) / rate;
    for (std::size_t f = 0; f < outFrames; ++f) {
        const double at = static_cast<double>(f) * step;
        const std::size_t i = static_cast<std::size_t>(at);
        const std::size_t j = std::min(i + 1, frames - 1);
        const float t = static_cast<float>(at - static_cast<double>(i));
        for (int c = 0; c < pcm.channels; ++c) {
            const float a =
                pcm.samples[i * static_cast<std::size_t>(pcm.channels) + static_cast<std::size_t>(c)];
            const float b =
                pcm.samples[j * static_cast<std::size_t>(pcm.channels) + static_cast<std::size_t>(c)];
            out[f * static_cast<std::size_t>(pcm.channels) + static_cast<std::size_t>(c)] = a + (b - a) * t;
        }
    }
    return out;
}

}  // namespace

WebAudio::~WebAudio() {
    if (source_) {
        alSourceStop(source_);
        alDeleteSources(1, &source_);
        alDeleteBuffers(kBuffers, buffers_.data());
    }
    if (context_) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
}

bool WebAudio::open(const std::string& contentDir, std::string& error) {
    device_ = alcOpenDevice(nullptr);
    if (!device_) {
        error = "no sound: the browser gives the page no Web Audio";
        return false;
    }
    const ALCint attributes[] = {ALC_FREQUENCY, kRate, 0};
    context_ = alcCreateContext(device_, attributes);
    if (!context_ || !alcMakeContextCurrent(context_)) {
        error = "no sound: no audio context";
        return false;
    }
    ALCint rate = kRate;
    alcGetIntegerv(device_, ALC_FREQUENCY, 1, &rate);
    mixer_ = std::make_unique<Mixer>(rate > 0 ? rate : kRate);
    mix_.resize(static_cast<std::size_t>(kBufferFrames * Mixer::kOutputChannels));
    pcm_.resize(mix_.size());
    alGenSources(1, &source_);
    alGenBuffers(kBuffers, buffers_.data());
    directory_ = contentDir + "/audio";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(directory_, ec)) {
        if (entry.path().extension() != ".wav") continue;
        std::string clipError;
        const std::string name = entry.path().filename().string();
        if (!loadClip(name, clipError)) {
            std::fprintf(stderr, "soulrun: %s\n", clipError.c_str());
            failed_.insert(name);
        }
    }
    for (ALuint buffer : buffers_) fill(buffer);
    alSourceQueueBuffers(source_, kBuffers, buffers_.data());
    alSourcePlay(source_);
    return true;
}

bool WebAudio::loadClip(const std::string& name, std::string& error) {
    const std::string path = directory_ + "/" + name;
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    const std::optional<Pcm> pcm = readWav(bytes);
    if (!pcm) {
        error = path + ": not an 8- or 16-bit PCM WAVE file";
        return false;
    }
    mixer_->addClip(name, resample(*pcm, mixer_->sampleRate()), pcm->channels);
    return true;
}

void WebAudio::fill(ALuint buffer) {
    mixer_->mix(mix_);
    for (std::size_t i = 0; i < mix_.size(); ++i)
        pcm_[i] = static_cast<ALshort>(std::lround(std::clamp(mix_[i], -1.0f, 1.0f) * 32767.0f));
    alBufferData(buffer, AL_FORMAT_STEREO16, pcm_.data(), static_cast<ALsizei>(pcm_.size() * sizeof(ALshort)),
                 mixer_->sampleRate());
}

void WebAudio::submit(std::span<const VoiceState> voices) {
    if (!mixer_) return;
    for (const VoiceState& v : voices) {
        if (!v.clip || v.clip->empty() || mixer_->findClip(*v.clip) || failed_.contains(*v.clip)) continue;
        std::string error;
        if (!loadClip(*v.clip, error)) {
            std::fprintf(stderr, "soulrun: %s\n", error.c_str());
            failed_.insert(*v.clip);
        }
    }
    mixer_->submit(voices);
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        fill(buffer);
        alSourceQueueBuffers(source_, 1, &buffer);
    }
    // a stream that ran dry (a slow frame, the page in the background) starts again
    ALint state = AL_PLAYING;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) alSourcePlay(source_);
}

}  // namespace platform
