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

std::ptrdiff_t AnimatorController::stateIndex(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

namespace {

AnimatorController::Property propertyFromName(const std::string& name, const std::string& file,
                                              const std::string& at) {
    if (name == "localPosition") return AnimatorController::Property::LocalPosition;
    if (name == "localScale") return AnimatorController::Property::LocalScale;
    if (name == "active") return AnimatorController::Property::Active;
    if (name == "color") return AnimatorController::Property::Color;
    throw ContentError(file, at, "unknown animated property " + quotedShort(name));
}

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

AnimatorController parse(const json& doc, const std::string& file) {
    AnimatorController c;
    c.file = file;
    if (!doc.is_object() || !doc.contains("states") || !doc["states"].is_array())
        throw ContentError(file, "", "an animation controller has a \"states\" array");
    for (std::size_t i = 0; doc.contains("parameters") && i < doc["parameters"].size(); ++i) {
        const json& p = doc["parameters"][i];
        const std::string at = "/parameters/" + std::to_string(i);
        if (!p.is_object() || !p.contains("name")) throw ContentError(file, at, "a parameter has a \"name\"");
        c.parameters.push_back(
            {p["name"].get<std::string>(), p.value("type", "bool") == "trigger", p.value("default", false)});
    }
    for (std::size_t i = 0; i < doc["states"].size(); ++i) {
        const json& s = doc["states"][i];
        const std::string at = "/states/" + std::to_string(i);
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string())
            throw ContentError(file, at, "a state has a \"name\"");
        AnimatorController::State state;
        state.name = s["name"].get<std::string>();
        state.length = s.value("length", 1.0f);
        state.loop = s.value("loop", true);
        state.speed = s.value("speed", 1.0f);
        if (state.length <= 0.0f)
            throw ContentError(file, at + "/length", "a state's length must be above 0");
        for (std::size_t t = 0; s.contains("tracks") && t < s["tracks"].size(); ++t) {
            const json& tr = s["tracks"][t];
            const std::string tat = at + "/tracks/" + std::to_string(t);
            AnimatorController::Track track;
            track.path = tr.value("path", ".");
            track.property = propertyFromName(tr.value("property", ""), file, tat + "/property");
            if (!tr.contains("keys") || !tr["keys"].is_array() || tr["keys"].empty())
                throw ContentError(file, tat + "/keys", "a track needs keys [[time, value], ...]");
            for (std::size_t k = 0; k < tr["keys"].size(); ++k) {
                const json& key = tr["keys"][k];
                const std::string kat = tat + "/keys/" + std::to_string(k);
                if (!key.is_array() || key.size() != 2 || !key[0].is_number())
                    throw ContentError(file, kat, "a key is [time, value]");
                track.keys.push_back({key[0].get<float>(), keyValue(key[1], file, kat + "/1")});
            }
            state.tracks.push_back(std::move(track));
        }
        for (std::size_t e = 0; s.contains("events") && e < s["events"].size(); ++e) {
            const json& ev = s["events"][e];
            const std::string eat = at + "/events/" + std::to_string(e);
            if (!ev.is_object() || !ev.contains("component") || !ev.contains("call"))
                throw ContentError(file, eat, "an event names \"component\" and \"call\"");
            AnimatorController::EventCall call;
            call.time = ev.value("time", 0.0f);
            call.component = ev["component"].get<std::string>();
            call.call = ev["call"].get<std::string>();
            if (ev.contains("arg")) {
                const json& a = ev["arg"];
                if (a.is_boolean())
                    call.argument = {CallArgument::Kind::Bool, 0, 0.0f, a.get<bool>(), {}};
                else if (a.is_number_integer())
                    call.argument = {CallArgument::Kind::Int, a.get<int>(), a.get<float>(), false, {}};
                else if (a.is_number())
                    call.argument = {CallArgument::Kind::Float, 0, a.get<float>(), false, {}};
            }
            state.events.push_back(std::move(call));
        }
        c.states.push_back(std::move(state));
    }
    for (std::size_t i = 0; doc.contains("transitions") && i < doc["transitions"].size(); ++i) {
        const json& t = doc["transitions"][i];
        const std::string at = "/transitions/" + std::to_string(i);
        AnimatorController::Transition tr;
        tr.from = t.value("from", "any");
        tr.to = t.value("to", "");
        tr.atEnd = t.value("atEnd", false);
        if (c.stateIndex(tr.to) < 0)
            throw ContentError(file, at + "/to", "no state named " + quotedShort(tr.to));
        if (tr.from != "any" && c.stateIndex(tr.from) < 0)
            throw ContentError(file, at + "/from", "no state named " + quotedShort(tr.from));
        for (std::size_t k = 0; t.contains("conditions") && k < t["conditions"].size(); ++k) {
            const json& cond = t["conditions"][k];
            AnimatorController::Condition condition;
            if (cond.contains("trigger")) {
                condition.parameter = cond["trigger"].get<std::string>();
                condition.trigger = true;
            } else {
                condition.parameter = cond.value("param", "");
                condition.value = cond.value("value", true);
            }
            tr.conditions.push_back(std::move(condition));
        }
        c.transitions.push_back(std::move(tr));
    }
    c.defaultState = doc.value("defaultState", c.states.empty() ? std::string{} : c.states.front().name);
    if (!c.defaultState.empty() && c.stateIndex(c.defaultState) < 0)
        throw ContentError(file, "/defaultState", "no state named " + quotedShort(c.defaultState));
    return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::load(const std::string& name) {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    const std::filesystem::path full = ContentDirectory::path() / "animations" / name;
    const std::string key = full.string();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const json doc = readJsonFile(full);
    requireFloatRange(doc, key);
    std::shared_ptr<const AnimatorController> asset;
    try {
        asset = std::make_shared<AnimatorController>(parse(doc, key));
    } catch (const json::exception& e) {
        throw ContentError(key, "", std::string("wrong value type: ") + e.what());
    }
    cache[key] = asset;
    return asset;
}

}  // namespace platform
