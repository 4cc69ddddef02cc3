#pragma once
// A recorded run: what `soulrun play --record FILE` writes and `soulrun run --headless --input FILE` replays.
// It is an input script with a header and the time step of every frame, one line at a time:
//   [{"recording":1,"scene":2,"seed":7,"screen":[1280,720],"autoplay":false,"data":{"Data.d":"0001..."},...}
//   ,{"t":0.000,"steps":"GHHGHHG"}             seven frames of 16, 17, 17, ... ms (a character a frame)
//   ,{"t":0.115,"down":[640,360],"id":0,"steps":"H"}   input, then the frames that ran after it
//   ,{"t":0.132,"dt":0.25}                      one frame of any other step, written exactly
//   ,{"t":0.382,"app":"pause"}
//   ,{"t":0.400,"gameSpeed":70,"steps":"H"}     the game speed the player chose, from that frame on
//   ,{"t":0.417,"keepPrompts":true,"steps":"H"} the move prompts kept for good (or not), from that frame on
//   ]
// The commas open the lines, so a game killed while recording leaves whole events and only the closing
// bracket missing; the reader takes such a file as it is. Input belongs to the frame after the steps
// before it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/backend/InputEvent.h"

namespace app {

inline constexpr int kRecordingVersion = 1;

// Where the run started: the scene, the random source's seed, the screen, the simulated ad network and what
// the data directory held.
struct RecordingHeader {
    int scene = 0;
    std::uint64_t seed = 0;
    glm::ivec2 screen{1280, 720};
    bool autoplay = false;
    bool cheats = false;       // the development keys
    int gameSpeed = 100;       // percent: the player's game speed (an assist), which the frames ran at
    bool keepPrompts = false;  // the move prompts were kept for good (an assist)
    // The player's controls (config.json's "controls" section, as JSON text), which the keys played;
    // empty: the defaults.
    std::string controls;
    struct Ads {
        std::string fill = "interstitial,rewardedVideo,banner";  // as --ad-fill takes it
        double latency = 1.0;
        std::string close = "finished";
        bool cards = true;  // shown on the window's card
    } ads;
    std::string game;  // the version line of the game that recorded it
    // The files of the data directory (save file, preferences, pending awards) as they were.
    struct DataFile {
        std::string name;
        std::vector<std::uint8_t> bytes;
        bool operator==(const DataFile&) const = default;
    };
    std::vector<DataFile> data;
};

// A name that can only be a file directly inside the data directory.
bool isPlainFileName(std::string_view name);

struct Recording {
    RecordingHeader header;
    std::vector<float> steps;  // real seconds of each frame
    // Each due before the frame it names (its `at`), in the order the window's game got them.
    std::vector<platform::TimedInput> events;
};

// Frames of a whole number of milliseconds below this are written as one character of the steps line.
inline constexpr int kStepAlphabetSize = 62;
// The character for a step, or 0 when the step is not a whole number of milliseconds in that range.
char stepCharacter(float seconds);
// The step of a character, or a negative number for one outside the alphabet.
float stepFromCharacter(char c);

// The header as the first line of the file, with its opening bracket.
std::string headerLine(const RecordingHeader& header);

// Whether the text is a recording rather than a plain input script (its first element is the header).
bool isRecording(std::string_view text);

// Throws std::runtime_error with one line naming the file and what is wrong: a file cut off in the middle
// of an event, text that is not JSON, a header or an event that does not hold what it must.
Recording parseRecording(std::string_view text, const std::string& fileName);
Recording readRecording(const std::filesystem::path& file);

}  // namespace app
