/*
 * Carries the control settings between ControlSettings::current() and one section of a JSON file.
 * open() resets the settings to their defaults, reads the file, and has parse() and problemIn()
 * check it into a separate copy that becomes current once the whole section has passed. save()
 * goes the other way: it reads the file again, swaps in a fresh section through withSection() and
 * writes the whole text back. The two share one StoreState, so open() has to run first for save()
 * to reach the disk.
 */
#include "player/ControlsStore.h"

#include <nlohmann/json.hpp>

#include "platform/core/FloatText.h"
#include "platform/core/Log.h"
#include "platform/core/ShortText.h"
#include "platform/storage/FileStore.h"

using nlohmann::json;
using platform::Key;

namespace {

constexpr const char* kSection = "controls";
// The settings file's size limit, as for the rest of it.
constexpr std::size_t kMaxConfigBytes = 64 * 1024;

// An empty file path means open() has not run, and save() then succeeds without writing. writable
// turns true in just two cases, a missing file or one that passed the checks; otherwise problem
// holds the line that save() repeats when it refuses.
struct StoreState {
    std::filesystem::path file;
    std::string problem;
    bool writable = false;
};

StoreState& state() {
    static StoreState s;
    return s;
}

// Checks one device's slots ("keys" or "pad"), binding what they name.
std::string readSlots(const json& slots, bool pad, ControlSettings& out) {
    const std::string where = std::string("/") + kSection + (pad ? "/pad" : "/keys");
    if (!slots.is_object()) return where + ": expected an object like {\"jump\": [\"W\", \"Up\"]}";
    // free every slot first: the file's slots are all the bindings there are
    for (std::size_t c = 0; c < kControlCount; ++c)
        for (std::size_t i = 0; i < kSlotsPerDevice; ++i)
            out.bind(static_cast<Control>(c), pad, i, Key::Unknown);
    // nlohmann's objects iterate in name order, so for {"slide": ["W"], "jump": ["W"]} jump takes
    // W first and slide is refused, with the error placed at /controls/keys/slide/0. A control the
    // object leaves out stays with both slots free.
    for (const auto& [name, keys] : slots.items()) {
        const std::optional<Control> control = controlFromName(name);
        if (!control) return where + ": unknown control " + platform::quotedShort(name);
        const std::string at = where + "/" + name;
        if (!keys.is_array() || keys.size() > kSlotsPerDevice)
            return at + ": expected a list of at most two keys";
        // A list shorter than two leaves the remaining slots free, and an empty list is a valid
        // way to leave a control without keys.
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!keys[i].is_string()) return at + "/" + std::to_string(i) + ": expected a key's name";
            const std::string keyText = keys[i].get<std::string>();
            const Key key = platform::keyFromName(keyText);
            // Has to be caught before bind(), where Key::Unknown means "free this slot" and a
            // misspelt key would pass as an empty one.
            if (key == Key::Unknown)
                return at + "/" + std::to_string(i) + ": unknown key " + platform::quotedShort(keyText);
            if (const auto refused = out.bind(*control, pad, i, key))
                return at + "/" + std::to_string(i) + ": " + refused->reason;
        }
    }
    return {};
}

// Returns an empty text when the number is good or absent. An absent or refused number leaves
// `out` as the caller set it.
std::string readNumber(const json& section, const char* name, float low, float high, const char* range,
                       float& out) {
    if (!section.contains(name)) return {};
    const json& value = section[name];
    // the range is a float's, as the file's short decimals are: 0.1 is the least hold, though the double
    // 0.1 lies just below the float 0.1f
    const double wide = value.is_number() ? value.get<double>() : 0.0;
    // Converting a double beyond float's range is undefined, so a huge value is swapped for one
    // just under the range: 1e300 as a swipe distance becomes 2 - 1 = 1, which the check below
    // refuses.
    const float number = wide > -1e30 && wide < 1e30 ? static_cast<float>(wide) : low - 1.0f;
    if (!value.is_number() || !(number >= low && number <= high))
        return std::string("/") + kSection + "/" + name + ": expected a number " + range;
    out = number;
    return {};
}

// An empty result means the section is good.
std::string problemIn(const json& document, ControlSettings& out) {
    if (!document.is_object()) return "expected an object like {\"controls\": {...}}";
    // A file that holds only other settings is good; `out` keeps the defaults that parse() gave
    // it.
    if (!document.contains(kSection)) return {};
    const json& section = document[kSection];
    if (!section.is_object()) return std::string("/") + kSection + ": expected an object";
    // An unknown name is an error, so a slip such as "holdtime" is reported instead of silently
    // having no effect.
    for (const auto& [key, value] : section.items()) {
        if (key != "layout" && key != "holdToggle" && key != "swipeDistance" && key != "holdTime" &&
            key != "keys" && key != "pad")
            return std::string("/") + kSection + ": unknown setting " + platform::quotedShort(key);
    }
    // The layout goes first because useLayout() replaces the keys: applied after "keys", it would
    // wipe out the player's own. With no "keys" in the file, the layout's keys stand.
    if (section.contains("layout")) {
        const json& layout = section["layout"];
        const auto named = layout.is_string() ? layoutFromName(layout.get<std::string>()) : std::nullopt;
        if (!named)
            return std::string("/") + kSection +
                   "/layout: expected \"standard\", \"arrowKeys\", \"mouseOnly\" or \"custom\"";
        out.useLayout(*named);
    }
    if (section.contains("holdToggle")) {
        if (!section["holdToggle"].is_boolean())
            return std::string("/") + kSection + "/holdToggle: expected true or false";
        out.setHoldToggles(section["holdToggle"].get<bool>());
    }
    // Both start from the values already in `out`, so a setting missing from the file is written
    // back unchanged below.
    float swipe = out.swipePixels(), hold = out.holdSeconds();
    if (auto p = readNumber(section, "swipeDistance", ControlSettings::kMinSwipePixels,
                            ControlSettings::kMaxSwipePixels, "of pixels from 2 to 40", swipe);
        !p.empty())
        return p;
    if (auto p = readNumber(section, "holdTime", ControlSettings::kMinHoldSeconds,
                            ControlSettings::kMaxHoldSeconds, "of seconds from 0.1 to 1", hold);
        !p.empty())
        return p;
    out.setSwipePixels(swipe);
    out.setHoldSeconds(hold);
    // Remembered now because each bind() in readSlots(), even one that frees a slot, turns the
    // layout into Custom.
    const ControlLayout named = out.layout();
    if (section.contains("keys"))
        if (auto p = readSlots(section["keys"], false, out); !p.empty()) return p;
    if (section.contains("pad"))
        if (auto p = readSlots(section["pad"], true, out); !p.empty()) return p;
    // keys that are the named layout's keep its name; others are the player's own
    ControlSettings layoutOnly;
    layoutOnly.useLayout(named);
    bool sameKeys = true;
    // Only keys are compared, since a layout says nothing about the controller's buttons. The
    // arrays match slot by slot, so the same two keys in swapped order count as the player's own.
    for (std::size_t c = 0; c < kControlCount; ++c)
        sameKeys = sameKeys && layoutOnly.binding(static_cast<Control>(c)).keys ==
                                   out.binding(static_cast<Control>(c)).keys;
    // Gives the name back after the binds took it away, also when the file changed just the pad.
    // If the keys differ, the layout stays Custom from those binds.
    if (sameKeys) out.useLayout(named);
    return {};
}

// A float as the decimal that reads back as it: 0.2 and not the double 0.20000000298023224 it widens to.
json shortDecimal(float value) {
    char text[32];
    const auto written = platform::shortestText(text, text + sizeof text, value);
    if (written.ec != std::errc{}) return static_cast<double>(value);
    // Parsing the short text gives the double nearest to it, which dump() prints as the same short
    // decimal. A text without a fraction, such as "10", becomes an integer, which is_number()
    // accepts both here and in readNumber(). Text that is not JSON is discarded without throwing,
    // and the widened value is used.
    const json number =
        json::parse(std::string_view(text, static_cast<std::size_t>(written.ptr - text)), nullptr, false);
    return number.is_number() ? number : json(static_cast<double>(value));
}

// Each control gets an entry, even an empty list, because readSlots() frees whatever the file does
// not name. Free slots are left out, so a key held in the second slot alone is written as a list
// of one.
json sectionJson(const ControlSettings& settings) {
    json keys = json::object(), pad = json::object();
    for (std::size_t c = 0; c < kControlCount; ++c) {
        const Control control = static_cast<Control>(c);
        json k = json::array(), p = json::array();
        for (Key key : settings.binding(control).keys)
            if (key != Key::Unknown) k.push_back(std::string(platform::keyName(key)));
        for (Key key : settings.binding(control).pad)
            if (key != Key::Unknown) p.push_back(std::string(platform::keyName(key)));
        keys[std::string(controlName(control))] = k;
        pad[std::string(controlName(control))] = p;
    }
    return json{{"layout", std::string(layoutName(settings.layout()))},
                {"holdToggle", settings.holdToggles()},
                {"swipeDistance", shortDecimal(settings.swipePixels())},
                {"holdTime", shortDecimal(settings.holdSeconds())},
                {"keys", keys},
                {"pad", pad}};
}

}  // namespace

bool ControlsStore::parse(std::string_view text, const std::string& name, ControlSettings& out,
                          std::string& error) {
    error.clear();
    out = ControlSettings();
    // With exceptions switched off, bad text comes back as a discarded value instead of a throw.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = name + ": not valid JSON; using the default controls";
        return false;
    }
    if (std::string problem = problemIn(document, out); !problem.empty()) {
        // problemIn() writes into `out` as it goes, so a fault found in "pad" comes after the
        // layout, numbers and keys were applied. Starting over drops that half-read state.
        out = ControlSettings();
        error = name + ": " + problem + "; using the default controls";
        return false;
    }
    return true;
}

void ControlsStore::open(const std::filesystem::path& file) {
    StoreState& s = state();
    s.file = file;
    s.problem.clear();
    // Locked until the file proves missing or good, so each early return below leaves saving
    // refused.
    s.writable = false;
    ControlSettings& settings = ControlSettings::current();
    settings = ControlSettings();
    ControlSettings::changed();
    if (platform::storage::entryKind(platform::storage::FileSystem::posix(), file).empty()) {
        s.writable = true;
        return;
    }
    std::string problem;
    const auto bytes = platform::storage::readNamedFile(file, kMaxConfigBytes, problem);
    if (!bytes) {
        s.problem = file.string() + ": " + problem + "; using the default controls";
        return;
    }
    // Read into a copy, so a bad file cannot disturb the defaults already in current(). parse()
    // clears s.problem first, which leaves it empty on success.
    ControlSettings read;
    if (!parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), file.string(),
               read, s.problem))
        return;
    settings = read;
    s.writable = true;
}

bool ControlsStore::save(std::string& error) {
    StoreState& s = state();
    error.clear();
    if (s.file.empty()) return true;  // kept in memory only, as in headless runs and tests
    if (!s.writable) {
        error = "not saved: " + s.problem;
        return false;
    }
    // Read again at each save, so that changes made to other sections since open() are kept. With
    // no file there the text stays empty, and withSection() starts a new object.
    std::string document;
    std::string problem;
    if (!platform::storage::entryKind(platform::storage::FileSystem::posix(), s.file).empty()) {
        const auto bytes = platform::storage::readNamedFile(s.file, kMaxConfigBytes, problem);
        if (!bytes) {
            error = "not saved: " + s.file.string() + ": " + problem;
            return false;
        }
        document.assign(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    }
    std::string text;
    if (!withSection(document, ControlSettings::current(), text)) {
        error = "not saved: " + s.file.string() + " no longer reads as settings";
        return false;
    }
    // On a first save the folder may not exist yet.
    if (const auto made = platform::storage::createDirectories(s.file.parent_path()); !made) {
        error = "not saved: " + made.error;
        return false;
    }
    const auto written = platform::storage::replaceFile(
        s.file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (!written) {
        error = "not saved: " + written.error;
        return false;
    }
    return true;
}

const std::filesystem::path& ControlsStore::file() {
    return state().file;
}

// Set by open() alone; a failed save() reports through its own `error` and leaves this as it was.
const std::string& ControlsStore::problem() {
    return state().problem;
}

std::string ControlsStore::sectionText(const ControlSettings& settings) {
    return sectionJson(settings).dump(2);
}

// `out` is untouched on failure. A document such as [1] is valid JSON but is refused, because
// indexing an array by name would throw. Other members keep their values, though dump() indents
// them afresh and puts them in name order.
bool ControlsStore::withSection(std::string_view document, const ControlSettings& settings,
                                std::string& out) {
    json whole = json::object();
    if (!document.empty()) {
        whole = json::parse(document, nullptr, false);
        if (whole.is_discarded() || !whole.is_object()) return false;
    }
    whole[kSection] = sectionJson(settings);
    out = whole.dump(2) + "\n";
    return true;
}
