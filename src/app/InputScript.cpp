/*
 * Turns the JSON text of an input script into a flat list of events sorted by time.
 * InputEventReader expands the objects one after another into a shared list, with a second list
 * noting which object each entry came from; the two are then joined, sorted, checked for contacts
 * and stripped back to plain events. The limits on bytes, values, events and steps bound the work
 * on the way.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/InputEventReader.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/JsonFile.h"
#include "platform/storage/FileStore.h"

namespace app {

using nlohmann::json;

namespace {

// No more pointer steps than a long recording holds.
constexpr std::size_t kMaxActions = 2000000;
constexpr std::size_t kMaxEvents = 200000;
constexpr std::size_t kMaxBytes = 16u << 20;
// Contacts held down at once, as many as a player has fingers.
constexpr int kMaxContacts = 10;

// An event in time order, with the index of the script's event it came from.
struct FromEvent {
    platform::TimedInput input;
    std::size_t event = 0;
};

// Refuses a script that holds more contacts down at once than a player could.
void checkContacts(const std::vector<FromEvent>& sorted, const std::string& file) {
    // Counts presses, not pointer ids, so the list must be in time order. A lift with nothing held
    // stays at 0 and earns no credit for a later press.
    int held = 0;
    for (const FromEvent& e : sorted) {
        if (e.input.event.kind == platform::InputEvent::Kind::PointerUp) held = std::max(0, held - 1);
        if (e.input.event.kind != platform::InputEvent::Kind::PointerDown || ++held <= kMaxContacts) continue;
        throw std::runtime_error(file + ": /" + std::to_string(e.event) + ": more than " +
                                 std::to_string(kMaxContacts) + " contacts held down at once");
    }
}

}  // namespace

std::vector<platform::TimedInput> parseInputScript(const std::string& text, const std::string& file,
                                                   glm::vec2 screen, float frameSeconds) {
    json doc;
    try {
        doc = platform::parseJson(text, file,
                                  {.maxBytes = kMaxBytes, .maxDepth = 8, .maxValues = 8 * kMaxEvents});
    } catch (const platform::ContentError& e) {
        throw std::runtime_error(e.what());
    }
    if (!doc.is_array()) throw std::runtime_error(file + ": an input file is a JSON array of timed events");
    if (doc.size() > kMaxEvents)
        throw std::runtime_error(file + ": more than " + std::to_string(kMaxEvents) + " events");
    std::vector<platform::TimedInput> events;
    std::vector<std::size_t> from;  // the script's event of each
    InputEventReader reader(InputEventReader::Format::Script, file, events, screen, frameSeconds);
    for (std::size_t i = 0; i < doc.size(); ++i) {
        reader.read(doc[i], i);
        // Tested after each object because one can expand a lot: a 600 s rub at 60 frames a second
        // makes about 36000 steps, so the 56th passes the limit.
        if (events.size() > kMaxActions)
            throw std::runtime_error(file + ": /" + std::to_string(i) + ": the script makes more than " +
                                     std::to_string(kMaxActions) + " pointer and key steps");
        // Fills just the new slots with i: a swipe adds five entries, so its index is stored five
        // times.
        from.resize(events.size(), i);
    }
    std::vector<FromEvent> sorted;
    sorted.reserve(events.size());
    for (std::size_t i = 0; i < events.size(); ++i) sorted.push_back({std::move(events[i]), from[i]});
    // Stable, so a hold of 0 keeps its down before its up. Sorting is needed because gestures
    // reach past later events: a hold of 2 at t = 1 lifts at 3, after a click at 1.5.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const FromEvent& a, const FromEvent& b) { return a.input.at < b.input.at; });
    checkContacts(sorted, file);
    events.clear();
    for (FromEvent& e : sorted) events.push_back(std::move(e.input));
    return events;
}

std::vector<platform::TimedInput> readInputScript(const std::filesystem::path& file, glm::vec2 screen,
                                                  float frameSeconds) {
    std::string error;
    const auto bytes = platform::storage::readFile(file, &error, kMaxBytes);
    if (!bytes) throw std::runtime_error(error);
    return parseInputScript(std::string(bytes->begin(), bytes->end()), file.string(), screen, frameSeconds);
}

}  // namespace app
