#pragma once
#include <string>

namespace platform {

class Component;
class GameObject;

// The argument a scene gives to a called operation.
struct CallArgument {
    enum class Kind { None, Int, Float, Bool, String, Object } kind = Kind::None;
    int i = 0;
    float f = 0.0f;
    bool b = false;
    std::string s;
    GameObject* object = nullptr;  // a scene object named by path, resolved at load
};

struct CallInfo;

// A public operation of a component named by scene data (a button's click, an animation event),
// resolved when the scene loads.
struct BoundCall {
    Component* target = nullptr;
    const CallInfo* info = nullptr;
    CallArgument argument;

    void invoke() const;
};

}  // namespace platform
