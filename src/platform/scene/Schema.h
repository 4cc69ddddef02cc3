#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/scene/BoundCall.h"

namespace platform {

// A reference field waiting for its target: resolved after every object of the load exists.
struct PendingReference {
    Component* owner = nullptr;
    std::string path;
    std::string pointer;  // JSON pointer of the field, for the error line
    // Stores the object at `path` (or a component on it); false when the object lacks the needed part.
    std::function<bool(GameObject*)> assign;
    bool many = false;
};

struct LoadContext;

struct FieldInfo {
    std::string name;
    // Sets the field from JSON; throws std::invalid_argument with the problem for a wrong value type.
    std::function<void(Component&, const nlohmann::json&, LoadContext&, const std::string& pointer)> read;
    // The field's value now, as scene data would write it (a reference as its object's path); for state
    // dumps. Null for what has no readable value.
    std::function<nlohmann::json(const Component&)> write;
};

// A fault of scene data that shows only once every reference is wired (an index past a list's end, two
// lists that must match): the component to blame, its field, and what is wrong.
struct ContentFault {
    const Component* where = nullptr;
    std::string field;
    std::string problem;
};
using ContentCheck = std::function<std::optional<ContentFault>(const Component&)>;

struct CallInfo {
    std::string name;
    CallArgument::Kind argument = CallArgument::Kind::None;
    std::function<void(Component&, const CallArgument&)> invoke;
};

namespace detail {

template <class F>
void readValue(F& out, const nlohmann::json& j);

template <class F>
struct IsStdVector : std::false_type {};
template <class F>
struct IsStdVector<std::vector<F>> : std::true_type {};
template <class F>
struct IsStdArray : std::false_type {};
template <class F, std::size_t N>
struct IsStdArray<std::array<F, N>> : std::true_type {};

// A number of scene data that fits `F`: an integer within its range, or a finite number within a float's
// or a double's. A value beyond it would be undefined behaviour to convert.
template <class F>
F numberIn(const nlohmann::json& j) {
    if constexpr (std::is_integral_v<F>) {
        if (!j.is_number_integer()) throw std::invalid_argument("expected an integer");
        const bool fits =
            j.is_number_unsigned()
                ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<F>::max())
                : j.get<std::int64_t>() >= static_cast<std::int64_t>(std::numeric_limits<F>::min()) &&
                      j.get<std::int64_t>() <= static_cast<std::int64_t>(std::numeric_limits<F>::max());
        if (!fits)
            throw std::invalid_argument("an integer from " + std::to_string(std::numeric_limits<F>::min()) +
                                        " to " + std::to_string(std::numeric_limits<F>::max()) + " expected");
        return static_cast<F>(j.is_number_unsigned() ? static_cast<std::int64_t>(j.get<std::uint64_t>())
                                                     : j.get<std::int64_t>());
    } else {
        if (!j.is_number()) throw std::invalid_argument("expected a number");
        const double value = j.get<double>();
        if (!std::isfinite(value) || std::abs(value) > static_cast<double>(std::numeric_limits<F>::max()))
            throw std::invalid_argument("a number within the range of a " +
                                        std::string(sizeof(F) == sizeof(float) ? "float" : "double") +
                                        " expected");
        return static_cast<F>(value);
    }
}

template <int N>
void readFloats(float* out, const nlohmann::json& j) {
    if (!j.is_array() || j.size() != N)
        throw std::invalid_argument("expected an array of " + std::to_string(N) + " numbers");
    for (int i = 0; i < N; ++i) {
        if (!j[i].is_number())
            throw std::invalid_argument("expected an array of " + std::to_string(N) + " numbers");
        out[i] = numberIn<float>(j[i]);
    }
}

template <class F>
void readValue(F& out, const nlohmann::json& j) {
    if constexpr (std::is_same_v<F, bool>) {
        if (!j.is_boolean()) throw std::invalid_argument("expected true or false");
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<F>) {
        out = static_cast<F>(numberIn<int>(j));
    } else if constexpr (std::is_integral_v<F>) {
        out = numberIn<F>(j);
    } else if constexpr (std::is_floating_point_v<F>) {
        out = numberIn<F>(j);
    } else if constexpr (std::is_same_v<F, std::string>) {
        if (!j.is_string()) throw std::invalid_argument("expected a string");
        out = j.get<std::string>();
    } else if constexpr (std::is_same_v<F, glm::vec2>) {
        readFloats<2>(&out.x, j);
    } else if constexpr (std::is_same_v<F, glm::vec3>) {
        readFloats<3>(&out.x, j);
    } else if constexpr (std::is_same_v<F, glm::vec4>) {
        readFloats<4>(&out.x, j);
    } else if constexpr (IsStdVector<F>::value) {
        if (!j.is_array()) throw std::invalid_argument("expected an array");
        out.clear();
        out.resize(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename F::value_type v{};
            readValue(v, j[i]);
            out[i] = v;
        }
    } else if constexpr (IsStdArray<F>::value) {
        if (!j.is_array() || j.size() != out.size())
            throw std::invalid_argument("expected an array of " + std::to_string(out.size()) + " values");
        for (std::size_t i = 0; i < out.size(); ++i) readValue(out[i], j[i]);
    } else {
        static_assert(sizeof(F) == 0, "field type not supported by the scene loader");
    }
}

template <class F>
nlohmann::json writeValue(const F& v) {
    if constexpr (std::is_same_v<F, bool> || std::is_same_v<F, std::string>) {
        return v;
    } else if constexpr (std::is_enum_v<F>) {
        return static_cast<int>(v);
    } else if constexpr (std::is_arithmetic_v<F>) {
        return v;
    } else if constexpr (std::is_same_v<F, glm::vec2>) {
        return {v.x, v.y};
    } else if constexpr (std::is_same_v<F, glm::vec3>) {
        return {v.x, v.y, v.z};
    } else if constexpr (std::is_same_v<F, glm::vec4>) {
        return {v.x, v.y, v.z, v.w};
    } else if constexpr (IsStdVector<F>::value || IsStdArray<F>::value) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : v) out.push_back(writeValue(item));
        return out;
    } else {
        static_assert(sizeof(F) == 0, "field type not supported by the state dump");
    }
}

// The path of the object a reference field points at, or null.
template <class U>
nlohmann::json targetPath(const U* target) {
    if (!target) return nullptr;
    if constexpr (std::is_same_v<U, GameObject>) {
        return target->path();
    } else if constexpr (std::is_same_v<U, Transform>) {
        return target->gameObject().path();
    } else {
        return target->gameObject().path();
    }
}

nlohmann::json writeCalls(const std::vector<BoundCall>& calls);

// Stores the object at a path into a pointer field of type U*.
template <class U>
bool assignTarget(U*& slot, GameObject* object) {
    if (!object) return false;
    if constexpr (std::is_same_v<U, GameObject>) {
        slot = object;
    } else if constexpr (std::is_same_v<U, Transform>) {
        slot = &object->transform;
    } else {
        slot = object->getComponent<U>();
    }
    return slot != nullptr;
}

void addPendingReference(LoadContext& context, PendingReference reference);
[[noreturn]] void refuseFieldSetByComponent(const LoadContext& context, const std::string& pointer,
                                            const Component& owner, const char* field, const char* when);
void readCalls(std::vector<BoundCall>& out, Component& owner, const nlohmann::json& j, LoadContext& context,
               const std::string& pointer);

}  // namespace detail

// How one component type shows itself to scene data: its fields, references and callable operations.
// Each component type fills one in its own describe(), next to its class.
template <class T>
class Schema {
  public:
    explicit Schema(std::vector<FieldInfo>& fields, std::vector<CallInfo>& calls,
                    std::vector<ContentCheck>* checks = nullptr)
        : fields_(fields), calls_(calls), checks_(checks) {}

    // Everything the base type shows to scene data, as its own describe function lists it, so that a derived
    // type lists only what it adds: s.base(&describeGraphic).field("text", &Text::text).
    template <class B>
    Schema& base(void (*describeBase)(Schema<B>&)) {
        static_assert(std::is_base_of_v<B, T>);
        Schema<B> inherited(fields_, calls_, checks_);
        describeBase(inherited);
        return *this;
    }

    template <class F, class B>
    Schema& field(const char* name, F B::*member) {
        static_assert(std::is_base_of_v<B, T>);
        fields_.push_back(FieldInfo{
            name,
            [member](Component& c, const nlohmann::json& j, LoadContext&, const std::string&) {
                detail::readValue(static_cast<T&>(c).*member, j);
            },
            [member](const Component& c) { return detail::writeValue(static_cast<const T&>(c).*member); }});
        return *this;
    }

    // A field that the component sets itself, unconditionally, in `when` ("awake", "start"): a value in scene
    // data would be lost, so naming it there fails the load with a line that says so.
    Schema& setByComponent(const char* name, const char* when) {
        fields_.push_back(FieldInfo{name,
                                    [name, when](Component& c, const nlohmann::json&, LoadContext& context,
                                                 const std::string& pointer) {
                                        detail::refuseFieldSetByComponent(context, pointer, c, name, when);
                                    },
                                    {}});
        return *this;
    }

    // A field set through the component's own setter, with no value to read back.
    template <class F, class B>
    Schema& property(const char* name, void (B::*setter)(F)) {
        return property(name, setter, nullptr);
    }

    // A field set through the component's own setter (for values the type keeps in range), read back
    // through `getter`: a member, or a const operation returning the value as scene data writes it.
    template <class F, class B, class G>
    Schema& property(const char* name, void (B::*setter)(F), G getter) {
        static_assert(std::is_base_of_v<B, T>);
        using Value = std::remove_cvref_t<F>;
        fields_.push_back(
            FieldInfo{name,
                      [setter](Component& c, const nlohmann::json& j, LoadContext&, const std::string&) {
                          Value v{};
                          detail::readValue(v, j);
                          (static_cast<T&>(c).*setter)(v);
                      },
                      [getter](const Component& c) {
                          const T& owner = static_cast<const T&>(c);
                          if constexpr (std::is_null_pointer_v<G>)
                              return nlohmann::json(nullptr);
                          else if constexpr (std::is_member_function_pointer_v<G>)
                              return detail::writeValue((owner.*getter)());
                          else
                              return detail::writeValue(owner.*getter);
                      }});
        return *this;
    }

    // A reference to another object, or to a component on it, by path: "Player/Zuzuze", "./Child", "..".
    template <class U, class B>
    Schema& ref(const char* name, U* B::*member) {
        static_assert(std::is_base_of_v<B, T>);
        fields_.push_back(FieldInfo{
            name,
            [member](Component& c, const nlohmann::json& j, LoadContext& context,
                     const std::string& pointer) {
                if (j.is_null()) return;
                if (!j.is_string()) throw std::invalid_argument("expected an object path");
                T* owner = &static_cast<T&>(c);
                detail::addPendingReference(context, PendingReference{&c, j.get<std::string>(), pointer,
                                                                      [owner, member](GameObject* o) {
                                                                          return detail::assignTarget(
                                                                              owner->*member, o);
                                                                      },
                                                                      false});
            },
            [member](const Component& c) { return detail::targetPath(static_cast<const T&>(c).*member); }});
        return *this;
    }

    // A list of references, in the order given.
    template <class U, class B>
    Schema& refs(const char* name, std::vector<U*> B::*member) {
        static_assert(std::is_base_of_v<B, T>);
        fields_.push_back(FieldInfo{
            name,
            [member](Component& c, const nlohmann::json& j, LoadContext& context,
                     const std::string& pointer) {
                if (!j.is_array()) throw std::invalid_argument("expected an array of object paths");
                T* owner = &static_cast<T&>(c);
                (owner->*member).assign(j.size(), nullptr);
                for (std::size_t i = 0; i < j.size(); ++i) {
                    if (!j[i].is_string()) throw std::invalid_argument("expected an array of object paths");
                    detail::addPendingReference(
                        context,
                        PendingReference{&c, j[i].get<std::string>(), pointer + "/" + std::to_string(i),
                                         [owner, member, i](GameObject* o) {
                                             return detail::assignTarget((owner->*member)[i], o);
                                         },
                                         true});
                }
            },
            [member](const Component& c) {
                nlohmann::json out = nlohmann::json::array();
                for (const U* target : static_cast<const T&>(c).*member)
                    out.push_back(detail::targetPath(target));
                return out;
            }});
        return *this;
    }

    // Operations of other components to call, written [{"target": path, "component": type, "call": name,
    // "arg": value}]; resolved when the scene loads.
    template <class B>
    Schema& calls(const char* name, std::vector<BoundCall> B::*member) {
        fields_.push_back(FieldInfo{
            name,
            [member](Component& c, const nlohmann::json& j, LoadContext& context,
                     const std::string& pointer) {
                detail::readCalls(static_cast<T&>(c).*member, c, j, context, pointer);
            },
            [member](const Component& c) { return detail::writeCalls(static_cast<const T&>(c).*member); }});
        return *this;
    }

    Schema& call(const char* name, void (T::*fn)()) {
        calls_.push_back(CallInfo{name, CallArgument::Kind::None,
                                  [fn](Component& c, const CallArgument&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }
    Schema& call(const char* name, void (T::*fn)(int)) {
        calls_.push_back(CallInfo{name, CallArgument::Kind::Int, [fn](Component& c, const CallArgument& a) {
                                      (static_cast<T&>(c).*fn)(a.i);
                                  }});
        return *this;
    }
    Schema& call(const char* name, void (T::*fn)(float)) {
        calls_.push_back(CallInfo{name, CallArgument::Kind::Float, [fn](Component& c, const CallArgument& a) {
                                      (static_cast<T&>(c).*fn)(a.f);
                                  }});
        return *this;
    }
    Schema& call(const char* name, void (T::*fn)(bool)) {
        calls_.push_back(CallInfo{name, CallArgument::Kind::Bool, [fn](Component& c, const CallArgument& a) {
                                      (static_cast<T&>(c).*fn)(a.b);
                                  }});
        return *this;
    }
    // An operation on a scene object: the call's "arg" is the object's path, resolved when the scene loads.
    Schema& call(const char* name, void (T::*fn)(GameObject*)) {
        calls_.push_back(
            CallInfo{name, CallArgument::Kind::Object,
                     [fn](Component& c, const CallArgument& a) { (static_cast<T&>(c).*fn)(a.object); }});
        return *this;
    }
    // An operation that returns a timed sequence: calling it from scene data starts it on the component.
    Schema& call(const char* name, Routine (T::*fn)()) {
        calls_.push_back(CallInfo{name, CallArgument::Kind::None, [fn](Component& c, const CallArgument&) {
                                      c.startRoutine((static_cast<T&>(c).*fn)());
                                  }});
        return *this;
    }
    Schema& call(const char* name, Routine (T::*fn)(bool)) {
        calls_.push_back(CallInfo{name, CallArgument::Kind::Bool, [fn](Component& c, const CallArgument& a) {
                                      c.startRoutine((static_cast<T&>(c).*fn)(a.b));
                                  }});
        return *this;
    }
    Schema& call(const char* name, Routine (T::*fn)(float)) {
        calls_.push_back(CallInfo{name, CallArgument::Kind::Float, [fn](Component& c, const CallArgument& a) {
                                      c.startRoutine((static_cast<T&>(c).*fn)(a.f));
                                  }});
        return *this;
    }

    // A test of the loaded data, run when the whole scene is wired; a fault fails the load with one line.
    Schema& check(std::optional<ContentFault> (*fn)(const T&)) {
        if (checks_) checks_->push_back([fn](const Component& c) { return fn(static_cast<const T&>(c)); });
        return *this;
    }

  private:
    std::vector<FieldInfo>& fields_;
    std::vector<CallInfo>& calls_;
    std::vector<ContentCheck>* checks_ = nullptr;
};

}  // namespace platform
