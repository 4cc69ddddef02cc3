#include "app/InputScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace app {

using nlohmann::json;

namespace {

constexpr float kSwipeStep = 40.0f;    // pixels per frame, three frames
constexpr double kRubHalfPeriod = 0.12;  // seconds per direction while rubbing
constexpr float kRubStep = 30.0f;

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

    void swipe(double t, glm::vec2 direction) {
        pointer(ScriptAction::Kind::PointerDown, t, centre);
        for (int i = 1; i <= 3; ++i) pointer(ScriptAction::Kind::PointerMove, t + i * frame, centre + direction * (kSwipeStep * i));
        pointer(ScriptAction::Kind::PointerUp, t + 4 * frame, centre + direction * (kSwipeStep * 3));
    }

    void hold(double t, double seconds) {
        pointer(ScriptAction::Kind::PointerDown, t, centre);
        pointer(ScriptAction::Kind::PointerUp, t + seconds, centre);
    }

    void rub(double t, double seconds) {
        pointer(ScriptAction::Kind::PointerDown, t, centre);
        glm::vec2 p = centre;
        double at = t + frame;
        float direction = 1.0f;
        while (at < t + seconds) {
            // a few frames one way, then the other: each frame moves more than a pixel sideways
            for (double end = std::min(at + kRubHalfPeriod, t + seconds); at < end; at += frame) {
                p.x += direction * kRubStep * frame / static_cast<float>(kRubHalfPeriod) * 3.0f;
                pointer(ScriptAction::Kind::PointerMove, at, p);
            }
            direction = -direction;
        }
        pointer(ScriptAction::Kind::PointerUp, t + seconds, p);
    }
};

[[noreturn]] void fail(const std::string& file, std::size_t index, const std::string& problem) {
    throw std::runtime_error(file + ": event " + std::to_string(index) + ": " + problem);
}

glm::vec2 readPoint(const json& j, const std::string& file, std::size_t index) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        fail(file, index, "expected [x, y] in screen pixels");
    return {j[0].get<float>(), j[1].get<float>()};
}

double readSeconds(const json& j, const std::string& file, std::size_t index, const char* what) {
    if (!j.is_number() || j.get<double>() < 0.0) fail(file, index, std::string("\"") + what + "\" needs seconds (a number >= 0)");
    return j.get<double>();
}

platform::Key readKey(const json& j, const std::string& file, std::size_t index) {
    if (!j.is_string()) fail(file, index, "a key is named by a string, e.g. \"G\"");
    const platform::Key key = platform::keyFromName(j.get<std::string>());
    if (key == platform::Key::Unknown) fail(file, index, "unknown key \"" + j.get<std::string>() + "\"");
    return key;
}

}  // namespace

std::vector<ScriptAction> parseInputScript(const std::string& text, const std::string& file, glm::vec2 screen,
                                           float frameSeconds) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        throw std::runtime_error(file + ": invalid JSON: " + e.what());
    }
    if (!doc.is_array()) throw std::runtime_error(file + ": an input file is a JSON array of timed events");
    std::vector<ScriptAction> actions;
    Builder build{actions, screen * 0.5f, frameSeconds};
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const json& e = doc[i];
        if (!e.is_object()) fail(file, i, "expected an object");
        if (!e.contains("t")) fail(file, i, "missing \"t\" (seconds from the start)");
        const double t = readSeconds(e["t"], file, i, "t");
        int kinds = 0;
        for (const char* k : {"swipe", "hold", "rub", "down", "move", "up", "click", "key", "keyDown", "keyUp"})
            if (e.contains(k)) ++kinds;
        if (kinds != 1) {
            std::string keys;
            for (auto& [key, value] : e.items())
                if (key != "t") keys += (keys.empty() ? "" : ", ") + key;
            fail(file, i, kinds == 0 ? "unknown event kind \"" + keys + "\"" : "one event kind per event");
        }
        for (auto& [key, value] : e.items())
            if (key != "t" && key != "swipe" && key != "hold" && key != "rub" && key != "down" && key != "move" &&
                key != "up" && key != "click" && key != "key" && key != "keyDown" && key != "keyUp")
                fail(file, i, "unknown event key \"" + key + "\"");
        if (e.contains("swipe")) {
            const std::string d = e["swipe"].is_string() ? e["swipe"].get<std::string>() : "";
            glm::vec2 dir;
            if (d == "up") dir = {0, -1};
            else if (d == "down") dir = {0, 1};
            else if (d == "left") dir = {-1, 0};
            else if (d == "right") dir = {1, 0};
            else fail(file, i, "a swipe is \"up\", \"down\", \"left\" or \"right\"");
            build.swipe(t, dir);
        } else if (e.contains("hold")) {
            build.hold(t, readSeconds(e["hold"], file, i, "hold"));
        } else if (e.contains("rub")) {
            build.rub(t, readSeconds(e["rub"], file, i, "rub"));
        } else if (e.contains("down")) {
            build.pointer(ScriptAction::Kind::PointerDown, t, readPoint(e["down"], file, i));
        } else if (e.contains("move")) {
            build.pointer(ScriptAction::Kind::PointerMove, t, readPoint(e["move"], file, i));
        } else if (e.contains("up")) {
            build.pointer(ScriptAction::Kind::PointerUp, t, readPoint(e["up"], file, i));
        } else if (e.contains("click")) {
            if (!e["click"].is_string()) fail(file, i, "\"click\" names a button by its object path");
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
            a.key = readKey(name, file, i);
            a.kind = down ? ScriptAction::Kind::KeyDown : ScriptAction::Kind::KeyUp;
            actions.push_back(a);
            if (press) {
                a.kind = ScriptAction::Kind::KeyUp;
                a.time = t + frameSeconds;
                actions.push_back(a);
            }
        }
    }
    std::stable_sort(actions.begin(), actions.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.time < b.time; });
    return actions;
}

std::vector<ScriptAction> readInputScript(const std::filesystem::path& file, glm::vec2 screen, float frameSeconds) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot read the input file");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return parseInputScript(buffer.str(), file.string(), screen, frameSeconds);
}

}  // namespace app
