/*
 * Turns the assist and display settings into JSON and back, as four keys of one object. Reading is
 * all or nothing: a missing file or key means the default, while one bad value drops the whole
 * document for the defaults and sets a one-line error. Writing starts from the existing file and
 * sets only its own four keys, so other keys in it survive, and it leaves a file it cannot
 * understand alone.
 */
#include "platform/storage/PlaySettings.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/storage/FileStore.h"

namespace platform {

namespace {

// These spellings are the file format, shared by reading, writing and isKey: after a change,
// values saved under the old key would read as missing.
constexpr const char* kGameSpeed = "gameSpeed";
constexpr const char* kKeepPrompts = "keepPrompts";
constexpr const char* kReduceMotion = "reduceMotion";
constexpr const char* kTextSize = "textSize";

template <std::size_t N>
bool listed(const int (&values)[N], int value) {
    return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

// Wraps at the end, and starts over for a value not in the list: in {1, 2, 3}, 2 gives 3, while 3
// and 7 both give 1.
template <std::size_t N>
int nextOf(const int (&values)[N], int value) {
    const auto at = std::find(std::begin(values), std::end(values), value);
    if (at == std::end(values) || at + 1 == std::end(values)) return values[0];
    return *(at + 1);
}

// A percentage from its list, or the reason it is not one.
std::string readPercent(const nlohmann::json& document, const char* key, const char* allowed, bool ok(int),
                        int& out) {
    // A missing key is no problem: `out` keeps the default it came with.
    if (!document.contains(key)) return {};
    const nlohmann::json& value = document[key];
    // The type is tested first because get<int> throws on a string. 100.0 is a float to the parser
    // and is refused as well.
    if (!value.is_number_integer() || !ok(value.get<int>()))
        return std::string("/") + key + ": expected " + allowed;
    out = value.get<int>();
    return {};
}

std::string readSwitch(const nlohmann::json& document, const char* key, bool& out) {
    if (!document.contains(key)) return {};
    if (!document[key].is_boolean()) return std::string("/") + key + ": expected true or false";
    out = document[key].get<bool>();
    return {};
}

// Stops at the first problem, when `out` may already hold earlier values; parsePlaySettings then
// drops that object and returns a fresh one.
std::string problemIn(const nlohmann::json& document, PlaySettings& out) {
    // Without this test an array or a number would pass as an object with all keys missing.
    if (!document.is_object()) return "expected an object like {\"gameSpeed\": 100}";
    if (std::string p = readPercent(
            document, kGameSpeed, "100, 90, 80, 70 or 60",
            [](int v) { return listed(PlaySettings::kGameSpeeds, v); }, out.gameSpeed);
        !p.empty())
        return p;
    if (std::string p = readPercent(
            document, kTextSize, "100, 125 or 150", [](int v) { return listed(PlaySettings::kTextSizes, v); },
            out.textSize);
        !p.empty())
        return p;
    if (std::string p = readSwitch(document, kKeepPrompts, out.keepPrompts); !p.empty()) return p;
    return readSwitch(document, kReduceMotion, out.reduceMotion);
}

}  // namespace

// Hands out one shared object by reference, so a change made through it is seen by every later
// caller.
PlaySettings& PlaySettings::current() {
    static PlaySettings settings;
    return settings;
}

std::filesystem::path& PlaySettings::file() {
    static std::filesystem::path path;
    return path;
}

bool PlaySettings::isKey(std::string_view key) {
    return key == kGameSpeed || key == kKeepPrompts || key == kReduceMotion || key == kTextSize;
}

int PlaySettings::nextGameSpeed(int speed) {
    return nextOf(kGameSpeeds, speed);
}

int PlaySettings::nextTextSize(int size) {
    return nextOf(kTextSizes, size);
}

PlaySettings parsePlaySettings(std::string_view text, const std::string& name, std::string& error) {
    error.clear();
    // The false turns off exceptions: bad text gives a discarded value, tested next.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = name + ": not valid JSON; using the default assist and display settings";
        return {};
    }
    PlaySettings settings;
    if (std::string problem = problemIn(document, settings); !problem.empty()) {
        error = name + ": " + problem + "; using the default assist and display settings";
        return {};
    }
    return settings;
}

PlaySettings readPlaySettings(const std::filesystem::path& file, std::string& error) {
    error.clear();
    std::error_code ec;
    // No file is the normal state before the first save, so `error` stays empty.
    if (!std::filesystem::exists(file, ec)) return {};
    std::string problem;
    const auto bytes = storage::readNamedFile(file, kMaxConfigFileBytes, problem);
    if (!bytes) {
        error = file.string() + ": " + problem + "; using the default assist and display settings";
        return {};
    }
    return parsePlaySettings(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                             file.string(), error);
}

bool writePlaySettings(const std::filesystem::path& file, const PlaySettings& settings, std::string& error) {
    error.clear();
    nlohmann::json document = nlohmann::json::object();
    std::error_code ec;
    // lstat, not stat: a link or a FIFO is there too, and is not ours to replace
    if (std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
        std::string problem;
        const auto bytes = storage::readNamedFile(file, kMaxConfigFileBytes, problem);
        if (bytes) {
            document = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
            if (document.is_discarded())
                problem = "not valid JSON";
            else if (!document.is_object())
                problem = "not a JSON object";
        }
        // Covers a file that cannot be read, is not JSON or is not an object. Going on would
        // overwrite contents someone may still mend, and setting a key on an array would throw.
        if (!problem.empty()) {
            error =
                file.string() + ": " + problem + "; the settings are not saved, the file is kept as it is";
            return false;
        }
    }
    document[kGameSpeed] = settings.gameSpeed;
    document[kKeepPrompts] = settings.keepPrompts;
    document[kReduceMotion] = settings.reduceMotion;
    document[kTextSize] = settings.textSize;
    // A bare file name has an empty parent, which createDirectories would report as a failure.
    if (file.has_parent_path()) {
        if (const storage::FileResult made = storage::createDirectories(file.parent_path()); !made) {
            error = made.error;
            return false;
        }
    }
    const std::string text = document.dump(1) + "\n";
    const storage::FileResult written = storage::replaceFile(
        file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    // False can also mean that the file was replaced but its directory not synced; the error text
    // then says so.
    if (!written) error = written.error;
    return written.ok;
}

}  // namespace platform
