/*
 * Turns a JSON list of timed events into a flat, time-sorted list of pointer, key, click and app
 * actions. The file's bytes go to the parser, which checks one event at a time and lets a builder
 * expand gestures into single contacts in the same output list. Events may stand in the file in
 * any order, since the sort comes last. Bad input ends the parse with an exception, so no partial
 * list is returned.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/scene/ContentError.h"
#include "platform/scene/JsonFile.h"
#include "platform/storage/FileStore.h"

namespace app {

using nlohmann::json;

namespace {

// What a script may ask: a run of at most a day, gestures of at most ten minutes, points near the screen,
// and no more pointer steps than a long recording holds.
constexpr double kMaxTime = 86400.0;
constexpr double kMaxGesture = 600.0;
constexpr float kMaxCoordinate = 100000.0f;
constexpr std::size_t kMaxActions = 2000000;
constexpr std::size_t kMaxEvents = 200000;
constexpr std::size_t kMaxBytes = 16u << 20;

constexpr float kSwipeStep = 40.0f;      // pixels per frame, three frames
constexpr double kRubHalfPeriod = 0.12;  // seconds per direction while rubbing
constexpr float kRubStep = 30.0f;

// Appends to the caller's list through a reference, so its actions mix in order with those the
// parser pushes itself. Gestures start at centre and are spaced by frame, the seconds of one
// frame, which must be above zero for the loops in rub to advance.
struct Builder {
    std::vector<ScriptAction>& out;
    glm::vec2 centre;
    float frame;

    void pointer(ScriptAction::Kind kind, double t, glm::vec2 p) {
        ScriptAction a;
        a.time = t;
        a.kind = kind;
        a.position = p;
        out.push_back(a);
    }

    // With a frame of 0.02 s, a swipe up at 1.5 puts the finger down at 1.5, moves it 40, 80 and
    // 120 pixels up at 1.52, 1.54 and 1.56, and lifts it at 1.58 where the last move left it. The
    // spacing spreads the drag over several frames instead of one jump.
    void swipe(double t, glm::vec2 direction) {
        pointer(ScriptAction::Kind::PointerDown, t, centre);
        for (int i = 1; i <= 3; ++i)
            pointer(ScriptAction::Kind::PointerMove, t + i * frame, centre + direction * (kSwipeStep * i));
        pointer(ScriptAction::Kind::PointerUp, t + 4 * frame, centre + direction * (kSwipeStep * 3));
    }

    void hold(double t, double seconds) {
        pointer(ScriptAction::Kind::PointerDown, t, centre);
        pointer(ScriptAction::Kind::PointerUp, t + seconds, centre);
    }

    // Moves start one frame after the press and stop before t + seconds, so a rub no longer than a
    // frame is just a press and a lift.
    void rub(double t, double seconds) {
        pointer(ScriptAction::Kind::PointerDown, t, centre);
        glm::vec2 p = centre;
        double at = t + frame;
        float direction = 1.0f;
        while (at < t + seconds) {
            // a few frames one way, then the other: each frame moves more than a pixel sideways
            for (double end = std::min(at + kRubHalfPeriod, t + seconds); at < end; at += frame) {
                // Scaling by frame keeps the speed at 30 / 0.12 * 3 = 750 pixels per second at any
                // frame rate: at 60 frames per second a move is 12.5 pixels, and a full half
                // period holds 8 of them, 100 pixels.
                p.x += direction * kRubStep * frame / static_cast<float>(kRubHalfPeriod) * 3.0f;
                pointer(ScriptAction::Kind::PointerMove, at, p);
            }
            direction = -direction;
        }
        pointer(ScriptAction::Kind::PointerUp, t + seconds, p);
    }
};

// One line: the file, the JSON pointer of the event (and of its key) and the problem.
// A string from the script as a JSON string literal: a control character in it cannot break the error's one
// line, and bytes that are not UTF-8 are shown replaced.
std::string quoted(const std::string& text) {
    return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

// Builds for example "run.json: /3/swipe: ..." for the fourth event, or "/3" alone when the
// problem concerns the event as a whole. It does not return, so callers go on with checked values
// without an else.
[[noreturn]] void fail(const std::string& file, std::size_t index, const std::string& problem,
                       const std::string& key = "") {
    throw std::runtime_error(file + ": /" + std::to_string(index) + (key.empty() ? "" : "/" + key) + ": " +
                             problem);
}

// The shape is tested before j[0] and j[1] are indexed, and the range is tested on the double
// before it is narrowed to float.
glm::vec2 readPoint(const json& j, const std::string& file, std::size_t index, const char* key) {
    const auto coordinate = [](const json& c) {
        return c.is_number() && std::abs(c.get<double>()) <= kMaxCoordinate;
    };
    if (!j.is_array() || j.size() != 2 || !coordinate(j[0]) || !coordinate(j[1]))
        fail(file, index, "expected [x, y] in screen pixels (each within 100000)", key);
    return {j[0].get<float>(), j[1].get<float>()};
}

double readSeconds(const json& j, const std::string& file, std::size_t index, const char* key, double most) {
    if (!j.is_number() || !(j.get<double>() >= 0.0 && j.get<double>() <= most))
        fail(file, index, "needs seconds from 0 to " + std::to_string(static_cast<long>(most)), key);
    return j.get<double>();
}

platform::Key readKey(const json& j, const std::string& file, std::size_t index, const char* kind) {
    if (!j.is_string()) fail(file, index, "a key is named by a string, e.g. \"G\"", kind);
    const platform::Key key = platform::keyFromName(j.get<std::string>());
    if (key == platform::Key::Unknown) fail(file, index, "unknown key " + quoted(j.get<std::string>()), kind);
    return key;
}

}  // namespace

std::vector<ScriptAction> parseInputScript(const std::string& text, const std::string& file, glm::vec2 screen,
                                           float frameSeconds) {
    json doc;
    try {
        // The value limit leaves eight JSON values per event, 1,600,000 in all. Parser errors are
        // rethrown below as std::runtime_error, the type the header promises.
        doc = platform::parseJson(text, file,
                                  {.maxBytes = kMaxBytes, .maxDepth = 8, .maxValues = 8 * kMaxEvents});
    } catch (const platform::ContentError& e) {
        throw std::runtime_error(e.what());
    }
    if (!doc.is_array()) throw std::runtime_error(file + ": an input file is a JSON array of timed events");
    if (doc.size() > kMaxEvents)
        throw std::runtime_error(file + ": more than " + std::to_string(kMaxEvents) + " events");
    std::vector<ScriptAction> actions;
    Builder build{actions, screen * 0.5f, frameSeconds};
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const json& e = doc[i];
        if (!e.is_object()) fail(file, i, "expected an object");
        if (!e.contains("t")) fail(file, i, "missing \"t\" (seconds from the start)");
        const double t = readSeconds(e["t"], file, i, "t", kMaxTime);
        // Counts the known kinds rather than taking the first found, so that an event with both
        // "swipe" and "click" is refused instead of half obeyed.
        int kinds = 0;
        for (const char* k :
             {"swipe", "hold", "rub", "down", "move", "up", "click", "key", "keyDown", "keyUp", "app"})
            if (e.contains(k)) ++kinds;
        if (kinds != 1) {
            std::string keys;
            for (auto& [key, value] : e.items())
                if (key != "t") keys += (keys.empty() ? "" : ", ") + quoted(key);
            if (kinds > 1) fail(file, i, "one event kind per event");
            fail(file, i,
                 keys.empty() ? "no event kind besides \"t\" (swipe, hold, rub, down, move, up, click or key)"
                              : "unknown event kind " + keys);
        }
        // One kind is certain here, but a misspelt or surplus key beside it, as in {"t": 1,
        // "hold": 1, "secs": 2}, would otherwise be dropped silently.
        for (auto& [key, value] : e.items())
            if (key != "t" && key != "swipe" && key != "hold" && key != "rub" && key != "down" &&
                key != "move" && key != "up" && key != "click" && key != "key" && key != "keyDown" &&
                key != "keyUp" && key != "app")
                fail(file, i, "unknown event key " + quoted(key));
        if (e.contains("swipe")) {
            // A value that is not a string becomes empty, matches no direction and ends in the
            // same error.
            const std::string d = e["swipe"].is_string() ? e["swipe"].get<std::string>() : "";
            glm::vec2 dir;
            if (d == "up")
                dir = {0, -1};
            else if (d == "down")
                dir = {0, 1};
            else if (d == "left")
                dir = {-1, 0};
            else if (d == "right")
                dir = {1, 0};
            else
                fail(file, i, "a swipe is \"up\", \"down\", \"left\" or \"right\"", "swipe");
            build.swipe(t, dir);
        } else if (e.contains("hold")) {
            build.hold(t, readSeconds(e["hold"], file, i, "hold", kMaxGesture));
        } else if (e.contains("rub")) {
            build.rub(t, readSeconds(e["rub"], file, i, "rub", kMaxGesture));
        } else if (e.contains("down")) {
            build.pointer(ScriptAction::Kind::PointerDown, t, readPoint(e["down"], file, i, "down"));
        } else if (e.contains("move")) {
            build.pointer(ScriptAction::Kind::PointerMove, t, readPoint(e["move"], file, i, "move"));
        } else if (e.contains("up")) {
            build.pointer(ScriptAction::Kind::PointerUp, t, readPoint(e["up"], file, i, "up"));
        } else if (e.contains("app")) {
            const std::string what = e["app"].is_string() ? e["app"].get<std::string>() : "";
            ScriptAction a;
            a.time = t;
            if (what == "pause")
                a.kind = ScriptAction::Kind::AppPause;
            else if (what == "resume")
                a.kind = ScriptAction::Kind::AppResume;
            else if (what == "quit")
                a.kind = ScriptAction::Kind::Quit;
            else
                fail(file, i, "is \"pause\", \"resume\" or \"quit\"", "app");
            actions.push_back(a);
        } else if (e.contains("click")) {
            if (!e["click"].is_string()) fail(file, i, "names a button by its object path", "click");
            ScriptAction a;
            a.time = t;
            a.kind = ScriptAction::Kind::Click;
            a.path = e["click"].get<std::string>();
            actions.push_back(a);
        } else {
            const bool press = e.contains("key");
            const bool down = press || e.contains("keyDown");
            const json& name = press ? e["key"] : (down ? e["keyDown"] : e["keyUp"]);
            ScriptAction a;
            a.time = t;
            a.key = readKey(name, file, i, press ? "key" : (down ? "keyDown" : "keyUp"));
            a.kind = down ? ScriptAction::Kind::KeyDown : ScriptAction::Kind::KeyUp;
            actions.push_back(a);
            // A press is a down and an up one frame apart, so that the key is held for about a
            // frame rather than released at the same moment.
            if (press) {
                a.kind = ScriptAction::Kind::KeyUp;
                a.time = t + frameSeconds;
                actions.push_back(a);
            }
        }
        // Tested after each event, so the list passes the limit by at most one event's actions
        // before the parse stops.
        if (actions.size() > kMaxActions)
            fail(file, i,
                 "the script makes more than " + std::to_string(kMaxActions) + " pointer and key steps");
    }
    // Stability matters: a hold of 0 seconds makes a press and a lift with equal times, and they
    // must stay in that order. Sorting is needed even for a file in time order, as a hold from 1
    // to 3 puts its lift ahead of a click at 2.
    std::stable_sort(actions.begin(), actions.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.time < b.time; });
    return actions;
}

std::vector<ScriptAction> readInputScript(const std::filesystem::path& file, glm::vec2 screen,
                                          float frameSeconds) {
    std::string error;
    const auto bytes = platform::storage::readFile(file, &error, kMaxBytes);
    if (!bytes) throw std::runtime_error(error);
    return parseInputScript(std::string(bytes->begin(), bytes->end()), file.string(), screen, frameSeconds);
}

}  // namespace app
