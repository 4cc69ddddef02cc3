/*
 * Keeps the play state of one sound source and reports it as a VoiceState snapshot; the calls here
 * only change flags and a counter.
 */
#include "platform/audio/AudioSource.h"

#include "platform/scene/ComponentRegistry.h"

namespace platform {

namespace {
std::uint32_t nextSourceId = 1;
}

AudioSource::AudioSource() : id_(nextSourceId++) {}

void AudioSource::awake() {
    if (playOnAwake) play();
}

void AudioSource::play() {
    playing_ = true;
    paused_ = false;
    // Tells a restart from a clip playing on: the flags look the same, but the serial moves from 1
    // to 2.
    ++playSerial_;
}

void AudioSource::pause() {
    if (playing_) paused_ = true;
}

void AudioSource::unPause() {
    paused_ = false;
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
}

VoiceState AudioSource::voice() const {
    VoiceState v;
    v.id = id_;
    v.clip = clip.empty() ? nullptr : &clip;
    // Disabling the object only masks the flag, so the source reports playing again once it is
    // re-enabled.
    v.playing = playing_ && isActiveAndEnabled();
    v.paused = paused_;
    v.loop = loop;
    v.mute = mute;
    v.volume = volume;
    v.pitch = pitch;
    v.playSerial = playSerial_;
    return v;
}

}  // namespace platform

namespace platform {
namespace {
void describeAudioSource(Schema<AudioSource>& s) {
    s.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("mute", &AudioSource::mute)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake);
}
}  // namespace
SOULRUN_COMPONENT(AudioSource, describeAudioSource)
}  // namespace platform
