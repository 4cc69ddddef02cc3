#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/scene/BoundCall.h"

namespace platform {

// An animation controller asset: parameters, states with keyed clips and events, and transitions.
struct AnimatorController {
    enum class Property { LocalPosition, LocalScale, Active, Color };
    struct Key {
        float time = 0.0f;
        glm::vec4 value{0.0f};
    };
    struct Track {
        std::string path;  // child path from the animator's object, "." for itself
        Property property = Property::LocalPosition;
        std::vector<Key> keys;
    };
    struct EventCall {
        float time = 0.0f;
        std::string component;
        std::string call;
        CallArgument argument;
    };
    struct State {
        std::string name;
        float length = 1.0f;
        bool loop = true;
        float speed = 1.0f;
        std::vector<Track> tracks;
        std::vector<EventCall> events;
    };
    struct Condition {
        std::string parameter;
        bool value = true;
        bool trigger = false;
    };
    struct Transition {
        std::string from;  // a state name or "any"
        std::string to;
        std::vector<Condition> conditions;
        bool atEnd = false;  // only once the state has played to its end
    };
    struct ParameterDecl {
        std::string name;
        bool trigger = false;
        bool initial = false;
    };

    std::string file;
    std::vector<ParameterDecl> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::string defaultState;

    std::ptrdiff_t stateIndex(const std::string& name) const;

    // Reads content/animations/<file> once; throws ContentError for a bad file.
    static std::shared_ptr<const AnimatorController> load(const std::string& file);
};

}  // namespace platform
