#include "platform/backend/web/WebAudio.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SoundDecoder.h"

namespace platform {

namespace {

// Linear resampling to the mixer's rate; sound effects and music at 44.1 or 48 kHz need no better.
std::vector<float> resample(const DecodedSound& pcm, int rate) {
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

// Mono stays mono, stereo stereo; the mixer takes no more channels.
bool convert(const DecodedSound& sound, int rate, std::vector<float>& samples, int& channels,
             std::string& problem) {
    if (sound.channels < 1 || sound.channels > 2) {
        problem = "more than two channels";
        return false;
    }
    samples = resample(sound, rate);
    channels = sound.channels;
    return true;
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
    // the clips are decoded over the first frames (see submit), so that the page's first frame waits for
    // none of them
    clips_.emplace(*mixer_, contentDir + "/audio", convert);
    for (ALuint buffer : buffers_) fill(buffer);
    alSourceQueueBuffers(source_, kBuffers, buffers_.data());
    alSourcePlay(source_);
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
    // what this frame plays first; then one more clip a frame until all are in, each a few tens of
    // milliseconds of the page's time for a music loop
    if (clips_->loadNamed(voices, ClipLoader::Voices::playing) == 0) clips_->loadNext();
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
