/*
 * Mixes the submitted audio sources into clamped stereo output. submit() resolves clip names and
 * fills a pending list under a lock; mix() copies that list out under the same lock, matches it to
 * persistent voices by source id and adds up their samples. The lock covers just the copying, so
 * neither thread waits while samples are mixed. Voices keep their position between hand-offs, and
 * the clip map is read on the submitting side alone, the mixing side using the resolved clip
 * pointers.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

Mixer::Mixer(int sampleRate) : sampleRate_(sampleRate) {}

const Mixer::Clip* Mixer::addClip(std::string name, std::vector<float> samples, int channels) {
    if (const Clip* existing = findClip(name)) return existing;
    auto clip = std::make_unique<Clip>();
    clip->channels = std::clamp(channels, 1, 2);
    clip->samples = std::move(samples);
    // Cuts off an incomplete last frame: 5 samples in stereo make 2 frames, so 4 samples stay.
    clip->samples.resize(clip->frames() * static_cast<std::size_t>(clip->channels));
    const Clip* result = clip.get();
    clips_.emplace(std::move(name), std::move(clip));
    return result;
}

const Mixer::Clip* Mixer::findClip(std::string_view name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.get();
}

void Mixer::submit(std::span<const VoiceState> voices) {
    const std::lock_guard lock(handOff_);
    pendingCount_ = 0;
    for (const VoiceState& v : voices) {
        // Sources beyond the first kMaxVoices in the list are dropped, so the caller's order
        // decides which are heard.
        if (pendingCount_ == kMaxVoices) break;
        Command& c = pending_[static_cast<std::size_t>(pendingCount_++)];
        c.id = v.id;
        c.clip = v.clip ? findClip(*v.clip) : nullptr;
        c.playing = v.playing;
        c.paused = v.paused;
        c.loop = v.loop;
        c.mute = v.mute;
        c.volume = v.volume;
        c.pitch = v.pitch;
        c.playSerial = v.playSerial;
    }
    pendingFresh_ = true;
}

void Mixer::takeCommands() {
    {
        const std::lock_guard lock(handOff_);
        // Without a new hand-off the voices carry on with their last state, so a callback may run
        // more often than the main thread submits.
        if (!pendingFresh_) return;
        std::copy_n(pending_.begin(), pendingCount_, commands_.begin());
        commandCount_ = pendingCount_;
        pendingFresh_ = false;
    }
    for (Voice& v : voices_) v.seen = false;
    for (int i = 0; i < commandCount_; ++i) apply(commands_[static_cast<std::size_t>(i)]);
    // A source missing from the new list gives up its slot, which also forgets its position.
    for (Voice& v : voices_) {
        if (v.occupied && !v.seen) v = Voice{};
    }
}

Mixer::Voice* Mixer::slotFor(std::uint32_t id) {
    for (Voice& v : voices_) {
        if (v.occupied && v.state.id == id) return &v;
    }
    for (Voice& v : voices_) {
        if (!v.occupied) return &v;
    }
    return nullptr;
}

void Mixer::apply(const Command& command) {
    Voice* voice = slotFor(command.id);
    if (!voice) return;
    // Comparing serials instead of watching for a stop also catches a stop and play() that both
    // fell between two hand-offs.
    const bool restart = !voice->occupied || command.clip != voice->state.clip ||
                         command.playSerial != voice->state.playSerial;
    if (restart) voice->position = 0.0;
    // A sounding voice has a clip, which mixVoice() relies on when it dereferences the pointer. A
    // one-shot that has ended stays silent while its serial and clip are unchanged, even though
    // its source still reports playing.
    if (!command.playing || !command.clip) {
        voice->sounding = false;
    } else if (restart) {
        voice->sounding = true;
    }
    voice->state = command;
    voice->occupied = true;
    voice->seen = true;
}

void Mixer::mix(std::span<float> stereo) {
    takeCommands();
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    for (Voice& v : voices_) {
        if (v.sounding && !v.state.paused) mixVoice(v, stereo);
    }
    for (float& s : stereo) s = std::clamp(s, -1.0f, 1.0f);
}

void Mixer::mixVoice(Voice& voice, std::span<float> stereo) const {
    const Clip& clip = *voice.state.clip;
    const std::size_t frames = clip.frames();
    // Written as a negated test so that a NaN pitch is turned away along with zero and negative
    // ones.
    if (frames == 0 || !(voice.state.pitch > 0.0f)) return;
    const double step = voice.state.pitch;
    const float gain = voice.state.mute ? 0.0f : std::clamp(voice.state.volume, 0.0f, 1.0f);
    const bool loop = voice.state.loop;
    const std::size_t outFrames = stereo.size() / kOutputChannels;
    const float* samples = clip.samples.data();
    const auto channels = static_cast<std::size_t>(clip.channels);

    // Past the last frame a loop reads from its start and a one-shot fades to silence.
    auto sampleAt = [&](std::size_t frame, std::size_t channel) -> float {
        if (frame >= frames) {
            if (!loop) return 0.0f;
            frame %= frames;
        }
        return samples[frame * channels + channel];
    };

    for (std::size_t i = 0; i < outFrames; ++i) {
        // A muted voice skips the sampling but still advances below, so unmuting picks it up where
        // it would have been.
        if (gain > 0.0f) {
            const auto index = static_cast<std::size_t>(voice.position);
            const auto frac = static_cast<float>(voice.position - static_cast<double>(index));
            for (std::size_t ch = 0; ch < kOutputChannels; ++ch) {
                const std::size_t src = channels == 1 ? 0 : ch;
                const float a = sampleAt(index, src);
                const float b = sampleAt(index + 1, src);
                // Blends linearly between neighbouring frames: position 2.25 gives three quarters
                // of frame 2 and one quarter of frame 3.
                stereo[i * kOutputChannels + ch] += gain * (a + (b - a) * frac);
            }
        }
        voice.position += step;
        if (voice.position >= static_cast<double>(frames)) {
            if (!loop) {
                voice.sounding = false;
                return;
            }
            // Keeps the overshoot so that the loop stays in time: in a 10-frame clip, 9.0 plus a
            // step of 1.5 wraps to 0.5.
            voice.position = std::fmod(voice.position, static_cast<double>(frames));
        }
    }
}

}  // namespace platform
