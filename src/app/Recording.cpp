/*
 * Converts between a recording's text and its Recording structure, and encodes frame times and
 * file bytes as characters. Reading goes from readRecording through parseRecording to Reader,
 * which repairs a missing closing bracket, checks the header field by field and hands every later
 * array element to InputEventReader, which fills the events and steps. Problems on that path end
 * as a std::runtime_error, so a caller gets a whole Recording or none. In the writing direction,
 * headerLine and stepCharacter produce text that header() and stepFromCharacter read back to the
 * same values.
 */
#include "app/Recording.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/InputEventReader.h"

#include "platform/storage/FileStore.h"
#include "platform/storage/PlaySettings.h"
#include "player/ControlsStore.h"

namespace app {

using nlohmann::json;

namespace {

// A character's place is its number of milliseconds: '0' is 0, 'G' is 16, 'z' is 61. Reordering
// the alphabet would change the timing of existing recordings.
constexpr std::string_view kStepAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
static_assert(kStepAlphabet.size() == kStepAlphabetSize);

// An hour of play is well under a megabyte.
constexpr std::size_t kMaxRecordingBytes = 64u << 20;

constexpr std::string_view kHexDigits = "0123456789abcdef";

// Two lowercase digits a byte, the high half first: 31 becomes "1f".
std::string toHex(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out += kHexDigits[b >> 4];
        out += kHexDigits[b & 15];
    }
    return out;
}

// Takes just what toHex writes: an odd length or an uppercase digit gives nullopt. Empty text is
// valid and gives no bytes, which is how an empty file is kept.
std::optional<std::vector<std::uint8_t>> fromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const auto high = kHexDigits.find(text[i]);
        const auto low = kHexDigits.find(text[i + 1]);
        if (high == std::string_view::npos || low == std::string_view::npos) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return out;
}

// Counts from 1 by the line breaks before `offset`; an offset past the end gives the last line.
std::size_t lineAt(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1;
    for (std::size_t i = 0; i < offset; ++i) line += text[i] == '\n';
    return line;
}

// nlohmann's message after its "parse error at line L, column C: " prefix.
std::string parseReason(const char* what) {
    const std::string_view message(what);
    const auto column = message.find("column ");
    const auto colon = column == std::string_view::npos ? column : message.find(": ", column);
    return std::string(colon == std::string_view::npos ? message : message.substr(colon + 2));
}

// Keeps a reference to the file name for its messages, so the string must outlive the Reader.
class Reader {
  public:
    explicit Reader(const std::string& file) : file_(file) {}

    Recording read(std::string_view text) {
        const json doc = parse(text);
        if (!doc.is_array() || doc.empty() || !doc[0].is_object() || !doc[0].contains("recording"))
            throw std::runtime_error(file_ + ": not a recording (its first element must be the header)");
        Recording r;
        r.header = header(doc[0]);
        InputEventReader events(InputEventReader::Format::Recording, file_, r.events, {}, 0.0f, &r.steps);
        for (std::size_t i = 1; i < doc.size(); ++i) events.read(doc[i], i);
        return r;
    }

  private:
    // Tries the text as it stands, then once more as a file whose recorder was stopped. The second
    // parse also supplies the position for the error message, which the first, quiet one does not.
    json parse(std::string_view text) {
        const std::size_t end = text.find_last_not_of(" \t\r\n");
        if (end == std::string_view::npos) throw std::runtime_error(file_ + ": the recording is empty");
        // A final ']' does not prove the array is closed: a file cut off after `"down":[640,360]`
        // ends with one too. Its first parse fails, and the missing line break then shows that it
        // was cut off.
        const bool closed = text[end] == ']';
        if (closed) {
            try {
                json doc = json::parse(text, nullptr, false);
                if (!doc.is_discarded()) return doc;
            } catch (const json::exception&) {
                // read again below, to say where
            }
        }
        // the recorder ends every event with its line, so a game killed while recording leaves whole
        // lines and only the closing bracket missing; a last line without its end was cut off
        if (text.back() != '\n')
            throw std::runtime_error(file_ + ": line " + std::to_string(lineAt(text, text.size())) +
                                     ": the recording is cut off in the middle of an event");
        std::string whole(text);
        if (!closed) whole += "]";
        try {
            return json::parse(whole);
        } catch (const json::parse_error& e) {
            // The parser's byte position counts from 1, with 0 for none, while lineAt takes an
            // offset from 0.
            throw std::runtime_error(file_ + ": line " +
                                     std::to_string(lineAt(whole, e.byte == 0 ? 0 : e.byte - 1)) +
                                     ": the recording is damaged: " + parseReason(e.what()));
        } catch (const json::exception& e) {
            throw std::runtime_error(file_ + ": the recording is damaged: " + parseReason(e.what()));
        }
    }

    // Being [[noreturn]], it lets the checks in header() stand as plain ifs: whatever follows one
    // may rely on it having passed.
    [[noreturn]] void failHeader(const std::string& problem) const {
        throw std::runtime_error(file_ + ": header: " + problem);
    }

    // Each key is tested with contains() before it is read, since operator[] on a const json must
    // not be given a missing key; read() has already done so for "recording". An optional key that
    // is absent leaves the default of RecordingHeader.
    RecordingHeader header(const json& h) const {
        if (!h["recording"].is_number_integer() || h["recording"].get<int>() != kRecordingVersion)
            failHeader("\"recording\" must be " + std::to_string(kRecordingVersion) +
                       " (the format's version)");
        RecordingHeader out;
        if (!h.contains("scene") || !h["scene"].is_number_integer())
            failHeader("\"scene\" needs the scene number");
        // The range is checked at 64 bits before narrowing to int: 3000000000 is refused here,
        // where get<int>() would silently change it. A negative number is not stored as unsigned,
        // so it fails the first test.
        if (!h["scene"].is_number_unsigned() ||
            h["scene"].get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            failHeader("\"scene\": " + h["scene"].dump() + " is no scene number");
        out.scene = h["scene"].get<int>();
        if (!h.contains("seed") || !h["seed"].is_number_unsigned())
            failHeader("\"seed\" needs a number >= 0");
        out.seed = h["seed"].get<std::uint64_t>();
        const json* screen = h.contains("screen") ? &h["screen"] : nullptr;
        // Compared as a double, so a huge integer is refused before get<int>() could wrap it into
        // the range.
        const auto side = [](const json& s) {
            return s.is_number_integer() && s.get<double>() >= 1.0 && s.get<double>() <= 16384.0;
        };
        if (!screen || !screen->is_array() || screen->size() != 2 || !side((*screen)[0]) ||
            !side((*screen)[1]))
            failHeader("\"screen\" needs [width, height] in pixels");
        out.screen = {(*screen)[0].get<int>(), (*screen)[1].get<int>()};
        if (h.contains("autoplay")) {
            if (!h["autoplay"].is_boolean()) failHeader("\"autoplay\" is true or false");
            out.autoplay = h["autoplay"].get<bool>();
        }
        if (h.contains("cheats")) {
            if (!h["cheats"].is_boolean()) failHeader("\"cheats\" is true or false");
            out.cheats = h["cheats"].get<bool>();
        }
        if (h.contains("gameSpeed")) {
            const json& speed = h["gameSpeed"];
            const auto& speeds = platform::PlaySettings::kGameSpeeds;
            if (!speed.is_number_integer() ||
                std::find(std::begin(speeds), std::end(speeds), speed.get<int>()) == std::end(speeds))
                failHeader("\"gameSpeed\" is 100, 90, 80, 70 or 60");
            out.gameSpeed = speed.get<int>();
        }
        if (h.contains("keepPrompts")) {
            if (!h["keepPrompts"].is_boolean()) failHeader("\"keepPrompts\" is true or false");
            out.keepPrompts = h["keepPrompts"].get<bool>();
        }
        if (h.contains("controls")) {
            ControlSettings controls;
            std::string problem;
            // Wrapped in an object again because the parser looks for the section under its key.
            // The parsed `controls` serve only as a check; what is kept is the JSON text.
            const std::string section = json{{"controls", h["controls"]}}.dump();
            // Relies on each problem starting with "controls: ", which is cut off because
            // failHeader's text already names the key.
            if (!ControlsStore::parse(section, "controls", controls, problem))
                failHeader("\"controls\": " + problem.substr(std::string("controls: ").size()));
            out.controls = h["controls"].dump();
        }
        // Unlike the other optional keys, a "game" of the wrong type is ignored and not an error.
        if (h.contains("game") && h["game"].is_string()) out.game = h["game"].get<std::string>();
        if (h.contains("ads")) out.ads = ads(h["ads"]);
        if (h.contains("data")) {
            if (!h["data"].is_object()) failHeader("\"data\" holds the data directory's files by name");
            for (auto& [name, hex] : h["data"].items()) {
                // The name is later joined to the data directory's path when a replay restores the
                // files, so it must not lead out of that folder.
                if (!isPlainFileName(name))
                    failHeader("\"data\": " + json(name).dump() + " is no plain file name");
                std::optional<std::vector<std::uint8_t>> bytes;
                if (hex.is_string()) bytes = fromHex(hex.get<std::string>());
                if (!bytes) failHeader("\"data\": " + json(name).dump() + " is not in hexadecimal digits");
                out.data.push_back({name, std::move(*bytes)});
            }
        }
        return out;
    }

    RecordingHeader::Ads ads(const json& a) const {
        RecordingHeader::Ads out;
        // Tests presence and type together through a pointer to one of json's is_...() members; an
        // `a` that is no object fails without being indexed.
        const auto has = [&](const char* key, bool (json::*is)() const noexcept) {
            return a.is_object() && a.contains(key) && (a[key].*is)();
        };
        if (!has("fill", &json::is_string) || !has("latency", &json::is_number) ||
            !has("close", &json::is_string) || !has("cards", &json::is_boolean))
            failHeader("\"ads\" holds the simulated network's fill, latency, close and cards");
        out.fill = a["fill"].get<std::string>();
        out.latency = a["latency"].get<double>();
        out.close = a["close"].get<std::string>();
        out.cards = a["cards"].get<bool>();
        return out;
    }

    const std::string& file_;
};

}  // namespace

char stepCharacter(float seconds) {
    // Written as a negation so that NaN is refused too. The result 0 is the null character, not
    // the digit '0', which stands for a step of 0 ms.
    if (!(seconds >= 0.0f) || seconds >= kStepAlphabetSize / 1000.0f) return 0;
    const long ms = std::lround(seconds * 1000.0);
    // Only a step that comes back exactly gets a character, or the replay would run at other
    // times: 0.016f gives 'G', but 1/60 s rounds to 17 ms, differs from 0.017f and gives 0. The
    // size is tested again because 0.0618 passes the first check and rounds up to 62.
    if (ms >= kStepAlphabetSize || static_cast<float>(ms) / 1000.0f != seconds) return 0;
    return kStepAlphabet[static_cast<std::size_t>(ms)];
}

// Must divide just as stepCharacter does in its comparison, so both arrive at the same float.
float stepFromCharacter(char c) {
    const auto ms = kStepAlphabet.find(c);
    return ms == std::string_view::npos ? -1.0f : static_cast<float>(ms) / 1000.0f;
}

// The array is left open for the event lines, each of which brings its own comma. dump() without
// an indent escapes line breaks inside strings, so the header stays on one line.
std::string headerLine(const RecordingHeader& header) {
    // in this order, so the first words of the file say what it is
    nlohmann::ordered_json h = {{"recording", kRecordingVersion},
                                {"game", header.game},
                                {"scene", header.scene},
                                {"seed", header.seed},
                                {"screen", {header.screen.x, header.screen.y}},
                                {"autoplay", header.autoplay},
                                {"cheats", header.cheats},
                                {"gameSpeed", header.gameSpeed},
                                {"keepPrompts", header.keepPrompts},
                                {"ads",
                                 {{"fill", header.ads.fill},
                                  {"latency", header.ads.latency},
                                  {"close", header.ads.close},
                                  {"cards", header.ads.cards}}},
                                {"data", nlohmann::ordered_json::object()}};
    // Put in as a JSON value, not as a quoted string, because header() expects the section itself.
    // Default controls leave the key out.
    if (!header.controls.empty())
        h["controls"] = nlohmann::ordered_json::parse(header.controls, nullptr, false);
    for (const RecordingHeader::DataFile& file : header.data) h["data"][file.name] = toHex(file.bytes);
    return "[" + h.dump() + "\n";
}

bool isPlainFileName(std::string_view name) {
    // The length 3 is given because the set holds a null character, at which a plain literal would
    // end.
    return !name.empty() && name.size() <= 255 && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Looks at the opening characters without parsing, so a cut-off or damaged recording is still
// recognised and gets the reader's precise error.
bool isRecording(std::string_view text) {
    const auto open = text.find_first_not_of(" \t\r\n");
    if (open == std::string_view::npos || text[open] != '[') return false;
    const auto brace = text.find_first_not_of(" \t\r\n", open + 1);
    if (brace == std::string_view::npos || text[brace] != '{') return false;
    // the header's own key, before the end of its first object
    const std::string_view first = text.substr(brace, text.find('}', brace) - brace);
    // Nested objects come after "recording" in a header from headerLine, so stopping at the first
    // '}' still covers the key. With no '}' at all, the length is clamped to the end of the text.
    return first.find("\"recording\"") != std::string_view::npos;
}

Recording parseRecording(std::string_view text, const std::string& fileName) {
    return Reader(fileName).read(text);
}

Recording readRecording(const std::filesystem::path& file) {
    std::string error;
    // The size limit applies while reading, before any parsing; a failure passes on the store's
    // own message.
    const auto bytes = platform::storage::readFile(file, &error, kMaxRecordingBytes);
    if (!bytes) throw std::runtime_error(error);
    // A view over `bytes` without a copy; the Recording returned owns its strings and does not
    // point into it.
    return parseRecording(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                          file.string());
}

}  // namespace app
