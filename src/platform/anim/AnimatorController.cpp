/*
 * Turns an animation controller's JSON file into an AnimatorController that its users share
 * read-only. load checks a cache first, then reads the document and hands it to parse, which
 * builds parameters, states with their tracks and events, and finally transitions. That order
 * matters, because parseTransition looks up its state names among the states already built. Each
 * helper is passed the position of its entry within the document, so a ContentError can name the
 * exact place. Wrong value types surface as JSON library exceptions, which load rewrites as
 * ContentError.
 */
#include "platform/anim/AnimatorController.h"
#include "platform/core/ShortText.h"

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/core/ContentDirectory.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/JsonFile.h"
#include "platform/scene/Schema.h"

namespace platform {

using nlohmann::json;

// Returns the first match in file order, so of two states with the same name only the earlier can
// be found. The result is signed to leave room for -1, meaning no such state.
std::ptrdiff_t AnimatorController::stateIndex(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

namespace {

struct PropertyName {
    const char* name;
    AnimatorController::Property property;
};
constexpr PropertyName kProperties[] = {{"localPosition", AnimatorController::Property::LocalPosition},
                                        {"localScale", AnimatorController::Property::LocalScale},
                                        {"active", AnimatorController::Property::Active},
                                        {"color", AnimatorController::Property::Color}};

AnimatorController::Property propertyFromName(const std::string& name, const std::string& file,
                                              const std::string& at) {
    for (const PropertyName& p : kProperties)
        if (name == p.name) return p.property;
    throw ContentError(file, at, "unknown animated property " + quotedShort(name));
}

// A single number or bool fills all four components: 0.5 gives (0.5, 0.5, 0.5, 0.5). An array sets
// only the leading ones and leaves the rest at (0, 0, 0, 1), so [1, 2] gives (1, 2, 0, 1) and a
// colour of three numbers gets a last component of 1.
glm::vec4 keyValue(const json& j, const std::string& file, const std::string& at) {
    glm::vec4 v{0.0f, 0.0f, 0.0f, 1.0f};
    if (j.is_boolean()) return glm::vec4(j.get<bool>() ? 1.0f : 0.0f);
    if (j.is_number()) return glm::vec4(j.get<float>());
    if (!j.is_array() || j.size() < 1 || j.size() > 4)
        throw ContentError(file, at, "expected a value of 1 to 4 numbers");
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) throw ContentError(file, at, "expected numbers");
        v[static_cast<int>(i)] = j[i].get<float>();
    }
    return v;
}

// Calls `read(entry, pointer)` for each entry of the array `doc[key]`, if there is one.
template <class Read>
void forEachOf(const json& doc, const char* key, const std::string& at, Read read) {
    // A missing key ends the loop at once, so optional arrays need no check by the caller. The
    // pointer grows with each level: entry 0 of "tracks" under "/states/2" is reported as
    // "/states/2/tracks/0".
    for (std::size_t i = 0; doc.contains(key) && i < doc[key].size(); ++i)
        read(doc[key][i], at + "/" + key + "/" + std::to_string(i));
}

AnimatorController::ParameterDecl parseParameter(const json& p, const std::string& file,
                                                 const std::string& at) {
    if (!p.is_object() || !p.contains("name")) throw ContentError(file, at, "a parameter has a \"name\"");
    // Any type string other than "trigger" gives a bool parameter.
    return {p["name"].get<std::string>(), p.value("type", "bool") == "trigger", p.value("default", false)};
}

AnimatorController::Track parseTrack(const json& tr, const std::string& file, const std::string& at) {
    AnimatorController::Track track;
    track.path = tr.value("path", ".");
    track.property = propertyFromName(tr.value("property", ""), file, at + "/property");
    if (!tr.contains("keys") || !tr["keys"].is_array() || tr["keys"].empty())
        throw ContentError(file, at + "/keys", "a track needs keys [[time, value], ...]");
    // Keys stay in the order of the file. For example, [0.5, [1, 2, 3]] becomes time 0.5 with
    // value (1, 2, 3, 1).
    forEachOf(tr, "keys", at, [&](const json& key, const std::string& kat) {
        if (!key.is_array() || key.size() != 2 || !key[0].is_number())
            throw ContentError(file, kat, "a key is [time, value]");
        track.keys.push_back({key[0].get<float>(), keyValue(key[1], file, kat + "/1")});
    });
    return track;
}

CallArgument eventArgument(const json& a) {
    if (a.is_boolean()) return {CallArgument::Kind::Bool, 0, 0.0f, a.get<bool>(), {}};
    // Must come before the is_number test, which is true for integers too. An integer fills both
    // number fields, so 3 is stored as 3 and as 3.0f. A string, null, array or object falls
    // through to a default CallArgument.
    if (a.is_number_integer()) return {CallArgument::Kind::Int, a.get<int>(), a.get<float>(), false, {}};
    if (a.is_number()) return {CallArgument::Kind::Float, 0, a.get<float>(), false, {}};
    return {};
}

AnimatorController::EventCall parseEvent(const json& ev, const std::string& file, const std::string& at) {
    if (!ev.is_object() || !ev.contains("component") || !ev.contains("call"))
        throw ContentError(file, at, "an event names \"component\" and \"call\"");
    AnimatorController::EventCall call;
    call.time = ev.value("time", 0.0f);
    call.component = ev["component"].get<std::string>();
    call.call = ev["call"].get<std::string>();
    if (ev.contains("arg")) call.argument = eventArgument(ev["arg"]);
    return call;
}

AnimatorController::State parseState(const json& s, const std::string& file, const std::string& at) {
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string())
        throw ContentError(file, at, "a state has a \"name\"");
    AnimatorController::State state;
    state.name = s["name"].get<std::string>();
    state.length = s.value("length", 1.0f);
    state.loop = s.value("loop", true);
    state.speed = s.value("speed", 1.0f);
    // A looping state's time is taken modulo its length, and fmod by zero gives NaN.
    if (state.length <= 0.0f) throw ContentError(file, at + "/length", "a state's length must be above 0");
    forEachOf(s, "tracks", at, [&](const json& t, const std::string& tat) {
        state.tracks.push_back(parseTrack(t, file, tat));
    });
    forEachOf(s, "events", at, [&](const json& e, const std::string& eat) {
        state.events.push_back(parseEvent(e, file, eat));
    });
    return state;
}

AnimatorController::Condition parseCondition(const json& cond) {
    AnimatorController::Condition condition;
    // "trigger" wins when an entry has both keys; "param" and "value" are then not read.
    if (cond.contains("trigger")) {
        condition.parameter = cond["trigger"].get<std::string>();
        condition.trigger = true;
    } else {
        condition.parameter = cond.value("param", "");
        condition.value = cond.value("value", true);
    }
    return condition;
}

AnimatorController::Transition parseTransition(const AnimatorController& c, const json& t,
                                               const std::string& file, const std::string& at) {
    AnimatorController::Transition tr;
    tr.from = t.value("from", "any");
    tr.to = t.value("to", "");
    tr.atEnd = t.value("atEnd", false);
    if (c.stateIndex(tr.to) < 0) throw ContentError(file, at + "/to", "no state named " + quotedShort(tr.to));
    // "any" is reserved as a source: it skips the lookup, so it stands for the wildcard even if a
    // state has that name. Condition parameters are not checked against the declared ones here.
    if (tr.from != "any" && c.stateIndex(tr.from) < 0)
        throw ContentError(file, at + "/from", "no state named " + quotedShort(tr.from));
    forEachOf(t, "conditions", at,
              [&](const json& cond, const std::string&) { tr.conditions.push_back(parseCondition(cond)); });
    return tr;
}

AnimatorController parse(const json& doc, const std::string& file) {
    AnimatorController c;
    c.file = file;
    if (!doc.is_object() || !doc.contains("states") || !doc["states"].is_array())
        throw ContentError(file, "", "an animation controller has a \"states\" array");
    forEachOf(doc, "parameters", "", [&](const json& p, const std::string& at) {
        c.parameters.push_back(parseParameter(p, file, at));
    });
    forEachOf(doc, "states", "",
              [&](const json& s, const std::string& at) { c.states.push_back(parseState(s, file, at)); });
    forEachOf(doc, "transitions", "", [&](const json& t, const std::string& at) {
        c.transitions.push_back(parseTransition(c, t, file, at));
    });
    // Without a "defaultState" the first state is used. An empty "states" array is accepted and,
    // if no default is given, leaves the name empty, which the check below lets through.
    c.defaultState = doc.value("defaultState", c.states.empty() ? std::string{} : c.states.front().name);
    if (!c.defaultState.empty() && c.stateIndex(c.defaultState) < 0)
        throw ContentError(file, "/defaultState", "no state named " + quotedShort(c.defaultState));
    return c;
}

}  // namespace

// Entries are keyed by the full path and kept until the program ends, so later changes to a file
// are not picked up.
std::shared_ptr<const AnimatorController> AnimatorController::load(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    const std::filesystem::path full = ContentDirectory::path() / "animations" / name;
    const std::string key = full.string();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const json doc = readJsonFile(full);
    requireFloatRange(doc, key);
    std::shared_ptr<const AnimatorController> asset;
    // Covers the get and value calls throughout parse, which throw when a field has another type
    // than expected. The message then names the file but no position within it.
    try {
        asset = std::make_shared<AnimatorController>(parse(doc, key));
    } catch (const json::exception& e) {
        throw ContentError(key, "", std::string("wrong value type: ") + e.what());
    }
    // Reached only after a successful parse, so a file that failed is read again at the next
    // request.
    cache[key] = asset;
    return asset;
}

}  // namespace platform
