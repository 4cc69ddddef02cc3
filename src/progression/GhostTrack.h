#pragma once
// The path of one finished run, kept beside its recording so that the level can show it as a ghost runner:
// where the runner's model was, which animation state it played and how fast, every `sampleSeconds` of the
// level's clock, and the clock at each checkpoint reached. The file is small binary data, little-endian:
//   "SRGHOST" 0, u32 version, u64 content, u32 scene, f32 finishSeconds, f32 sampleSeconds,
//   u32 states + (u8 length, name)..., u32 checkpoints + f32..., u32 samples + (f32 x, y, z, u8 state, u8
//   speed)...
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

struct GhostTrack {
    static constexpr std::uint32_t version = 1;
    // A sample every thirtieth of a second of the level's clock: between two, a jump's arc strays from the
    // straight line by well under a centimetre.
    static constexpr float defaultSampleSeconds = 1.0f / 30.0f;
    static constexpr std::size_t maxStates = 32;
    static constexpr std::size_t maxStateName = 64;
    static constexpr std::size_t maxCheckpoints = 256;
    // Thirty minutes of a level's clock.
    static constexpr std::size_t maxSamples = 30 * 60 * 30;
    // Animation speed is kept in steps of 1/50, up to 5.1.
    static constexpr float speedStep = 1.0f / 50.0f;

    struct Sample {
        glm::vec3 position{0.0f};
        std::uint8_t state = 0;  // index into states
        std::uint8_t speed = 0;  // the animation's playback speed, in speedSteps
        bool operator==(const Sample&) const = default;
    };

    std::uint64_t content = 0;  // the fingerprint of the content the run was played on
    int scene = -1;
    float finishSeconds = 0.0f;  // the level's clock at the finish
    float sampleSeconds = defaultSampleSeconds;
    std::vector<std::string> states;  // the animation states the samples name
    std::vector<float> checkpoints;   // the level's clock as each checkpoint was reached, in order
    std::vector<Sample> samples;      // sample i is at i * sampleSeconds of the level's clock

    // Where the model was at `seconds` of the level's clock (between samples on the straight line), the
    // sample at or before it, and whether there is a track to follow at all.
    glm::vec3 positionAt(float seconds) const;
    const Sample* sampleAt(float seconds) const;
    bool empty() const { return samples.empty(); }

    std::vector<std::uint8_t> encode() const;
    // Exactly what encode writes; anything else is nothing, with `error` saying what is wrong.
    static std::optional<GhostTrack> decode(std::span<const std::uint8_t> bytes, std::string& error);

    static std::uint8_t speedCode(float speed);
    static float speedOf(std::uint8_t code) { return static_cast<float>(code) * speedStep; }
};
