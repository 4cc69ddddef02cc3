/*
 * Turns one JSON object of an input script or a recording into timed input events, frame steps or
 * both. read() checks the time, finds the object's word in a table, refuses stray keys and then
 * calls the word's handler through a member pointer. Handlers append to the caller's event list:
 * script events carry seconds, while recorded ones carry the number of frame steps read so far.
 * key_ holds the JSON key being read, which serves both the error text and handlers shared by
 * several words, so the order in which it is set matters.
 */
#include "app/InputEventReader.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/Recording.h"
#include "platform/core/ShortText.h"
#include "platform/storage/PlaySettings.h"

namespace app {

using nlohmann::json;
using Kind = platform::InputEvent::Kind;

namespace {

// What a script may ask: a run of at most a day, gestures of at most ten minutes and points near the
// screen. A recording holds what a window got: a finger far off screen is still a place a finger can be;
// past a million pixels it is a damaged number.
constexpr double kMaxScriptTime = 86400.0;
constexpr double kMaxGesture = 600.0;
constexpr double kMaxScriptCoordinate = 100000.0;
constexpr double kMaxRecordedCoordinate = 1000000.0;
constexpr int kLargestScreen = 16384;

constexpr float kSwipeStep = 40.0f;      // pixels per frame, three frames
constexpr double kRubHalfPeriod = 0.12;  // seconds per direction while rubbing
constexpr float kRubStep = 30.0f;

// A string from the file in quotes on one line, a long one cut with its length (the parser has already
// refused bytes that are not UTF-8).
std::string quoted(const std::string& text) {
    return platform::quotedShort(text);
}

}  // namespace

struct InputEventReader::Word {
    // Points at a string literal, so name.data() ends in a null; read() needs that for key_ and
    // for the JSON lookup.
    std::string_view name;
    void (InputEventReader::*read)(const json& value, const json& event);
    bool script;
    bool recording;
    bool pointer;  // a recording's contact names its pointer by "id"
};

std::span<const InputEventReader::Word> InputEventReader::words() {
    using R = InputEventReader;
    static constexpr Word kWords[] = {
        {"swipe", &R::swipe, true, false, false},
        {"hold", &R::hold, true, false, false},
        {"rub", &R::rub, true, false, false},
        {"down", &R::pointer, true, true, true},
        {"move", &R::pointer, true, true, true},
        {"up", &R::pointer, true, true, true},
        {"click", &R::click, true, false, false},
        {"key", &R::keyPress, true, false, false},
        {"keyDown", &R::keyChange, true, true, false},
        {"keyUp", &R::keyChange, true, true, false},
        {"app", &R::app, true, true, false},
        {"screen", &R::screen, false, true, false},
        {"dt", &R::frameStep, false, true, false},
        {"gameSpeed", &R::gameSpeed, false, true, false},
        {"keepPrompts", &R::keepPrompts, false, true, false},
    };
    return kWords;
}

// Keeps references to the file name and the event list and a pointer to the steps, so these must
// outlive the reader. A recording needs steps to be non-null, since its handlers use the pointer
// without a test.
InputEventReader::InputEventReader(Format format, const std::string& file,
                                   std::vector<platform::TimedInput>& out, glm::vec2 screen,
                                   float frameSeconds, std::vector<float>* steps)
    : format_(format), file_(file), out_(out), centre_(screen * 0.5f), frame_(frameSeconds), steps_(steps) {}

void InputEventReader::fail(const std::string& problem) const {
    throw std::runtime_error(file_ + ": /" + std::to_string(index_) + (key_ ? "/" + std::string(key_) : "") +
                             ": " + problem);
}

bool InputEventReader::takes(const Word& word) const {
    return format_ == Format::Script ? word.script : word.recording;
}

void InputEventReader::read(const json& event, std::size_t index) {
    index_ = index;
    key_ = nullptr;
    if (!event.is_object()) fail("expected an object");
    readTime(event);
    const Word* word = nullptr;
    for (const Word& w : words())
        if (takes(w) && event.contains(w.name)) {
            if (word) fail("one event kind per event");
            word = &w;
        }
    const bool hasSteps = format_ == Format::Recording && event.contains("steps");
    // Steps alone make a valid recording event. Without a word or steps, the message lists the
    // other keys if there are some, otherwise the words this format takes. A word of the other
    // format lands here too: "screen" in a script is an unknown kind.
    if (!word && !hasSteps) {
        std::string keys;
        for (auto& [key, value] : event.items())
            if (key != "t") keys += (keys.empty() ? "" : ", ") + quoted(key);
        if (!keys.empty()) fail("unknown event kind " + keys);
        std::string names;
        for (const Word& w : words())
            if (takes(w)) names += (names.empty() ? "" : ", ") + std::string(w.name);
        fail("no event kind besides \"t\" (" + names + ")");
    }
    // Runs before the handler, so a stray key throws before anything of this event is appended.
    checkKeys(event, word);
    if (word) {
        // Set before the call: errors then name the word, and pointer() and keyChange() read it
        // back to tell which of their words they serve.
        key_ = word->name.data();
        (this->*word->read)(event[word->name.data()], event);
    }
    // The word comes first, so its event is due before these frames. After 10 steps, a "down" with
    // three more steps gets at = 10, and the list then holds 13.
    if (hasSteps) {
        key_ = "steps";
        readSteps(event["steps"]);
    }
}

void InputEventReader::checkKeys(const json& event, const Word* word) const {
    const bool recording = format_ == Format::Recording;
    for (auto& [key, value] : event.items()) {
        // The prefix test lets "key", "keyDown" and "keyUp" have an "at"; "keepPrompts" does not
        // match, as its third letter differs. An "id" goes with recorded contacts only.
        const bool known = key == "t" || (word && key == word->name) || (recording && key == "steps") ||
                           (recording && word && word->pointer && key == "id") ||
                           (word && word->name.starts_with("key") && key == "at");
        if (!known) fail("unknown event key " + quoted(key));
    }
    // A "dt" adds a step of its own through frameStep(), so further steps beside it are refused.
    if (word && word->name == "dt" && event.contains("steps")) fail("a \"dt\" frame has no \"steps\"");
}

void InputEventReader::readTime(const json& event) {
    if (!event.contains("t")) fail("missing \"t\" (seconds from the start)");
    const json& t = event["t"];
    // A recording's time has no upper limit and is checked but not used to place its events, which
    // go by the step count.
    const double most = format_ == Format::Script ? kMaxScriptTime : std::numeric_limits<double>::infinity();
    if (!t.is_number() || !(t.get<double>() >= 0.0 && t.get<double>() <= most)) {
        key_ = "t";
        fail(format_ == Format::Script ? "needs seconds from 0 to 86400" : "needs seconds (a number >= 0)");
    }
    time_ = t.get<double>();
}

// Each character stands for one frame, and a negative result marks a character without a step.
// Steps before a bad character are already in the list when this throws.
void InputEventReader::readSteps(const json& value) {
    if (!value.is_string()) fail("is a string of frame steps");
    for (char c : value.get<std::string>()) {
        const float step = stepFromCharacter(c);
        if (step < 0.0f) fail(quoted(std::string(1, c)) + " is no frame step");
        steps_->push_back(step);
    }
}

// The unit of at depends on the format: seconds from the start for a script, an index into the
// frame steps for a recording.
void InputEventReader::add(platform::InputEvent event, double at) {
    out_.push_back({at, std::move(event)});
}

void InputEventReader::addPointer(Kind kind, double at, glm::vec2 position) {
    platform::InputEvent event;
    event.kind = kind;
    event.pointerId = kScriptPointerId;
    event.position = position;
    add(std::move(event), at);
}

double InputEventReader::gestureSeconds(const json& value) const {
    if (!value.is_number() || !(value.get<double>() >= 0.0 && value.get<double>() <= kMaxGesture))
        fail("needs seconds from 0 to 600");
    return value.get<double>();
}

glm::vec2 InputEventReader::point(const json& j) const {
    const double most = format_ == Format::Script ? kMaxScriptCoordinate : kMaxRecordedCoordinate;
    const auto coordinate = [&](const json& c) { return c.is_number() && std::abs(c.get<double>()) <= most; };
    // The type and size tests come first because indexing a const JSON array past its end is
    // undefined.
    if (!j.is_array() || j.size() != 2 || !coordinate(j[0]) || !coordinate(j[1]))
        fail("expected [x, y] in screen pixels (each within " + std::to_string(static_cast<long>(most)) +
             ")");
    return {j[0].get<float>(), j[1].get<float>()};
}

platform::Key InputEventReader::keyOf(const json& value) const {
    if (!value.is_string()) fail("a key is named by a string, e.g. \"G\"");
    const platform::Key key = platform::keyFromName(value.get<std::string>());
    if (key == platform::Key::Unknown) fail("unknown key " + quoted(value.get<std::string>()));
    return key;
}

void InputEventReader::swipe(const json& value, const json&) {
    const std::string d = value.is_string() ? value.get<std::string>() : "";
    glm::vec2 direction;
    // Screen y grows downwards, so up is negative.
    if (d == "up")
        direction = {0, -1};
    else if (d == "down")
        direction = {0, 1};
    else if (d == "left")
        direction = {-1, 0};
    else if (d == "right")
        direction = {1, 0};
    else
        fail("a swipe is \"up\", \"down\", \"left\" or \"right\"");
    // With a centre of (640, 360) and frames of 0.02 s, "up" at t = 1.5 goes down at y 360, moves
    // to 320, 280 and 240 at 1.52, 1.54 and 1.56, and lifts at 1.58, still at 240.
    addPointer(Kind::PointerDown, time_, centre_);
    for (int i = 1; i <= 3; ++i)
        addPointer(Kind::PointerMove, time_ + i * frame_, centre_ + direction * (kSwipeStep * i));
    addPointer(Kind::PointerUp, time_ + 4 * frame_, centre_ + direction * (kSwipeStep * 3));
}

void InputEventReader::hold(const json& value, const json&) {
    const double seconds = gestureSeconds(value);
    addPointer(Kind::PointerDown, time_, centre_);
    addPointer(Kind::PointerUp, time_ + seconds, centre_);
}

// Adds moves a frame apart, turning round after each half period, and lifts the finger where the
// last move left it. at advances by frame_ alone, so the frame time must be above zero for the
// loops to end. A rub no longer than one frame has no moves, just the down and the up.
void InputEventReader::rub(const json& value, const json&) {
    const double seconds = gestureSeconds(value);
    const double t = time_;
    addPointer(Kind::PointerDown, t, centre_);
    glm::vec2 p = centre_;
    double at = t + frame_;
    float direction = 1.0f;
    while (at < t + seconds) {
        // a few frames one way, then the other: each frame moves more than a pixel sideways
        for (double end = std::min(at + kRubHalfPeriod, t + seconds); at < end; at += frame_) {
            // The distance scales with the frame time, so the speed is 30 / 0.12 * 3 = 750 pixels
            // a second. At 0.02 s a frame that is 15 pixels a move, or about 90 pixels before the
            // turn.
            p.x += direction * kRubStep * frame_ / static_cast<float>(kRubHalfPeriod) * 3.0f;
            addPointer(Kind::PointerMove, at, p);
        }
        direction = -direction;
    }
    addPointer(Kind::PointerUp, t + seconds, p);
}

void InputEventReader::pointer(const json& value, const json& event) {
    const std::string_view word(key_);
    platform::InputEvent out;
    out.kind = word == "down" ? Kind::PointerDown : word == "move" ? Kind::PointerMove : Kind::PointerUp;
    out.position = point(value);
    if (format_ == Format::Script) {
        out.pointerId = kScriptPointerId;
        add(std::move(out), time_);
        return;
    }
    if (event.contains("id")) {
        key_ = "id";
        if (!event["id"].is_number_integer()) fail("is the pointer's number");
        out.pointerId = event["id"].get<int>();
    }
    add(std::move(out), static_cast<double>(steps_->size()));
}

void InputEventReader::click(const json& value, const json&) {
    if (!value.is_string()) fail("names a button by its object path");
    platform::InputEvent out;
    out.kind = Kind::PressButton;
    out.path = value.get<std::string>();
    add(std::move(out), time_);
}

// A key's place ("at") is the key itself unless the event names another: a recording made on another
// layout holds both.
platform::Key InputEventReader::positionOf(const json& event, platform::Key key) {
    if (!event.contains("at")) return key;
    // Makes an error in this value name "at", so callers must have read their word from key_ by
    // now.
    key_ = "at";
    return keyOf(event["at"]);
}

// One word makes two events, with the release one frame after the press.
void InputEventReader::keyPress(const json& value, const json& event) {
    platform::InputEvent out;
    out.kind = Kind::Key;
    out.key = keyOf(value);
    out.place = positionOf(event, out.key);
    out.down = true;
    add(out, time_);
    out.down = false;
    add(out, time_ + frame_);
}

void InputEventReader::keyChange(const json& value, const json& event) {
    platform::InputEvent out;
    out.kind = Kind::Key;
    out.key = keyOf(value);
    // Must run before positionOf(), which can set key_ to "at"; the other way round, a "keyDown"
    // with a place would count as a release.
    out.down = std::string_view(key_) == "keyDown";
    out.place = positionOf(event, out.key);
    add(out, format_ == Format::Script ? time_ : static_cast<double>(steps_->size()));
}

void InputEventReader::app(const json& value, const json&) {
    const std::string what = value.is_string() ? value.get<std::string>() : "";
    platform::InputEvent out;
    if (what == "pause" || what == "resume") {
        out.kind = Kind::AppPause;
        out.down = what == "pause";
    } else if (what == "quit") {
        out.kind = Kind::Quit;
    } else {
        fail("is \"pause\", \"resume\" or \"quit\"");
    }
    add(out, format_ == Format::Script ? time_ : static_cast<double>(steps_->size()));
}

void InputEventReader::screen(const json& value, const json&) {
    const auto side = [](const json& c) {
        return c.is_number() && c.get<double>() >= 1.0 && c.get<double>() <= kLargestScreen;
    };
    if (!value.is_array() || value.size() != 2 || !side(value[0]) || !side(value[1]))
        fail("a screen is [width, height], 1 to 16384 pixels each");
    platform::InputEvent out;
    out.kind = Kind::Screen;
    out.position = {value[0].get<float>(), value[1].get<float>()};
    add(out, static_cast<double>(steps_->size()));
}

void InputEventReader::gameSpeed(const json& value, const json&) {
    const auto& speeds = platform::PlaySettings::kGameSpeeds;
    // The integer test comes first: get<int>() would cut 90.5 to 90 and let it pass.
    if (!value.is_number_integer() ||
        std::find(std::begin(speeds), std::end(speeds), value.get<int>()) == std::end(speeds))
        fail("a game speed is 100, 90, 80, 70 or 60 (percent)");
    platform::InputEvent out;
    out.kind = Kind::GameSpeed;
    out.percent = value.get<int>();
    add(out, static_cast<double>(steps_->size()));
}

void InputEventReader::keepPrompts(const json& value, const json&) {
    if (!value.is_boolean()) fail("whether the move prompts are kept is true or false");
    platform::InputEvent out;
    out.kind = Kind::KeepPrompts;
    out.down = value.get<bool>();
    add(out, static_cast<double>(steps_->size()));
}

void InputEventReader::frameStep(const json& value, const json&) {
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0.0)
        fail("needs the frame's seconds (a number >= 0)");
    // Adds a step and no event, so events read later are due one frame further on.
    steps_->push_back(static_cast<float>(value.get<double>()));
}

}  // namespace app
