/*
 * Turns a ghost track into bytes and back, and finds the runner's sample or position at a given
 * time. encode and decode follow one sequence: fixed fields, state names, checkpoint times and
 * samples, each list led by its count. Reader does not stop at a short read but yields zero or
 * empty text and remembers it, so decode has to ask cutShort before it hands out a track. Samples
 * are evenly spaced, so a lookup computes its index instead of searching.
 */
#include "progression/GhostTrack.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr char kMagic[8] = {'S', 'R', 'G', 'H', 'O', 'S', 'T', '\0'};

class Writer {
  public:
    void bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), p, p + size);
    }
    void u8(std::uint8_t v) { out.push_back(v); }
    void u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void u64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    // by memcpy: the browser build's C++ library has no std::bit_cast
    void f32(float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        u32(bits);
    }
    std::vector<std::uint8_t> out;
};

class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> bytes) : in_(bytes) {}
    bool take(std::size_t size) {
        // at_ never passes the end, so this difference cannot wrap, while at_ + size could for a
        // huge size.
        if (in_.size() - at_ < size) {
            short_ = true;
            return false;
        }
        return true;
    }
    std::uint8_t u8() { return take(1) ? in_[at_++] : 0; }
    std::uint32_t u32() {
        if (!take(4)) return 0;
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(in_[at_++]) << (8 * i);
        return v;
    }
    std::uint64_t u64() {
        // A statement of its own, because the operands of | have no fixed order and the low half
        // must be read first.
        const std::uint64_t low = u32();
        return low | (static_cast<std::uint64_t>(u32()) << 32);
    }
    float f32() {
        const std::uint32_t bits = u32();
        float v = 0.0f;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    std::string text(std::size_t size) {
        if (!take(size)) return {};
        std::string s(reinterpret_cast<const char*>(in_.data() + at_), size);
        at_ += size;
        return s;
    }
    bool cutShort() const { return short_; }
    std::size_t left() const { return in_.size() - at_; }
    std::size_t at() const { return at_; }

  private:
    std::span<const std::uint8_t> in_;
    std::size_t at_ = 0;
    bool short_ = false;
};

std::optional<GhostTrack> refuse(std::string& error, const std::string& what, std::size_t at) {
    error = what + " (byte " + std::to_string(at) + ")";
    return std::nullopt;
}

}  // namespace

const GhostTrack::Sample* GhostTrack::sampleAt(float seconds) const {
    if (samples.empty()) return nullptr;
    // Written as a negation so that a time that is not a number also gets the first sample.
    if (!(seconds > 0.0f)) return &samples.front();
    // With samples 0.25 seconds apart, 0.6 seconds gives 2.4 and so sample 2, the latest one
    // reached.
    const double index = std::floor(static_cast<double>(seconds) / sampleSeconds);
    // Compared as doubles before the cast, since converting an endless or too large value to an
    // index is undefined. Times past the end hold the last sample.
    if (index >= static_cast<double>(samples.size() - 1)) return &samples.back();
    return &samples[static_cast<std::size_t>(index)];
}

glm::vec3 GhostTrack::positionAt(float seconds) const {
    if (samples.empty()) return glm::vec3(0.0f);
    if (!(seconds > 0.0f)) return samples.front().position;
    const double exact = static_cast<double>(seconds) / sampleSeconds;
    const double index = std::floor(exact);
    if (index >= static_cast<double>(samples.size() - 1)) return samples.back().position;
    const std::size_t i = static_cast<std::size_t>(index);
    // The way from one sample to the next: 2.4 gives 0.4, a point 40% of the way from sample 2 to
    // sample 3, which exists because the last index has returned above.
    const float t = static_cast<float>(exact - index);
    return samples[i].position + (samples[i + 1].position - samples[i].position) * t;
}

std::uint8_t GhostTrack::speedCode(float speed) {
    if (!(speed > 0.0f)) return 0;
    // Limited before the cast to a byte: 3.4 steps become 3, and 300 steps become 255 instead of
    // wrapping.
    return static_cast<std::uint8_t>(std::min(255.0f, std::round(speed / speedStep)));
}

std::vector<std::uint8_t> GhostTrack::encode() const {
    Writer w;
    // An estimate that saves regrowth; only the 4 bytes per checkpoint and 14 per sample are
    // exact.
    w.out.reserve(64 + states.size() * 16 + checkpoints.size() * 4 + samples.size() * 14);
    w.bytes(kMagic, sizeof kMagic);
    w.u32(version);
    w.u64(content);
    w.u32(static_cast<std::uint32_t>(scene));
    w.f32(finishSeconds);
    w.f32(sampleSeconds);
    w.u32(static_cast<std::uint32_t>(states.size()));
    for (const std::string& name : states) {
        // A longer name is cut here, as decode refuses a file that holds one; it reads back
        // shortened.
        const std::size_t size = std::min(name.size(), maxStateName);
        w.u8(static_cast<std::uint8_t>(size));
        w.bytes(name.data(), size);
    }
    w.u32(static_cast<std::uint32_t>(checkpoints.size()));
    for (float seconds : checkpoints) w.f32(seconds);
    w.u32(static_cast<std::uint32_t>(samples.size()));
    for (const Sample& s : samples) {
        w.f32(s.position.x);
        w.f32(s.position.y);
        w.f32(s.position.z);
        w.u8(s.state);
        w.u8(s.speed);
    }
    // A member is not moved out by a plain return, so without std::move the bytes would be copied.
    return std::move(w.out);
}

std::optional<GhostTrack> GhostTrack::decode(std::span<const std::uint8_t> bytes, std::string& error) {
    Reader r(bytes);
    // The mark ends in a zero character, so its size is given; a string made from the pointer
    // alone would stop at seven. Fewer than eight bytes read as empty text and fail here too.
    if (r.text(sizeof kMagic) != std::string(kMagic, sizeof kMagic))
        return refuse(error, "not a ghost track", 0);
    if (const std::uint32_t v = r.u32(); v != version)
        return refuse(
            error,
            "ghost track version " + std::to_string(v) + ", this game reads " + std::to_string(version), 8);
    GhostTrack track;
    track.content = r.u64();
    track.scene = static_cast<int>(r.u32());
    track.finishSeconds = r.f32();
    track.sampleSeconds = r.f32();
    // Asked before the values are judged, so zeros from missing bytes are not taken for stored
    // ones.
    if (r.cutShort()) return refuse(error, "cut short", r.at());
    if (!std::isfinite(track.finishSeconds) || track.finishSeconds < 0.0f)
        return refuse(error, "the finish time is not a time", 28);
    if (!std::isfinite(track.sampleSeconds) || track.sampleSeconds < 0.001f || track.sampleSeconds > 1.0f)
        return refuse(error, "the sample interval is out of range", 32);
    const std::uint32_t states = r.u32();
    if (states == 0 || states > maxStates) return refuse(error, "the animation states are out of range", 36);
    for (std::uint32_t i = 0; i < states; ++i) {
        const std::size_t at = r.at();
        const std::uint8_t size = r.u8();
        if (size > maxStateName) return refuse(error, "an animation state's name is too long", at);
        // A name running past the end is added empty without moving on; the remembered short read
        // still refuses the track at the end.
        track.states.push_back(r.text(size));
    }
    const std::size_t checkpointsAt = r.at();
    const std::uint32_t checkpoints = r.u32();
    // The count is held against the bytes left, in 64 bits, before the loop relies on it.
    if (checkpoints > maxCheckpoints || checkpoints * 4ull > r.left())
        return refuse(error, "the checkpoints are out of range", checkpointsAt);
    for (std::uint32_t i = 0; i < checkpoints; ++i) {
        const float seconds = r.f32();
        if (!std::isfinite(seconds) || seconds < 0.0f)
            return refuse(error, "a checkpoint's time is not a time", r.at() - 4);
        track.checkpoints.push_back(seconds);
    }
    const std::size_t samplesAt = r.at();
    const std::uint32_t samples = r.u32();
    // Samples come last and must fit exactly: 100 of them need 1400 bytes left, no more and no
    // fewer. Testing before the resize keeps a damaged count from claiming memory.
    if (samples == 0 || samples > maxSamples || samples * 14ull != r.left())
        return refuse(error, "the samples do not fill the rest of the file", samplesAt);
    track.samples.resize(samples);
    for (Sample& s : track.samples) {
        // Braces evaluate from left to right, which reads x, y and z in file order.
        s.position = {r.f32(), r.f32(), r.f32()};
        s.state = r.u8();
        s.speed = r.u8();
        if (!std::isfinite(s.position.x) || !std::isfinite(s.position.y) || !std::isfinite(s.position.z))
            return refuse(error, "a position is not a number", r.at() - 14);
        // Keeps `state` usable as an index into the track's states. The state byte is the second
        // to last of a sample's 14, hence the 2 taken off.
        if (s.state >= track.states.size())
            return refuse(error, "a sample names an animation state the track has not", r.at() - 2);
    }
    if (r.cutShort()) return refuse(error, "cut short", r.at());
    return track;
}
