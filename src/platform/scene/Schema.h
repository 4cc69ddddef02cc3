#pragma once
// How a component type shows itself to scene data: the small surface a component's source includes. The
// scene loader's readers (JSON, references waiting for their targets, the load's bookkeeping) stay in its
// own sources; a description here only says where each field lives and what kind of value it holds.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/scene/BoundCall.h"

namespace platform {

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

// The layout of a field's value, so that the loader's readers can set and read it without its type.
struct ValueType {
    enum class Kind : std::uint8_t {
        Bool,
        Integer,
        Enum,
        Float,
        Double,
        String,
        Vec2,
        Vec3,
        Vec4,
        List,
        BoolList,
        Array
    };
    Kind kind = Kind::Bool;
    // Integer and Enum: the stored integer's size and sign; Integer: the range scene data may give.
    unsigned char bytes = 0;
    bool isSigned = false;
    std::int64_t min = 0;
    std::uint64_t max = 0;
    // List, BoolList and Array: the elements, and the container's operations.
    const ValueType* element = nullptr;
    std::size_t (*size)(const void*) = nullptr;
    void (*resize)(void*, std::size_t) = nullptr;  // List and BoolList
    void* (*at)(void*, std::size_t) = nullptr;     // List and Array
    bool (*getBool)(const void*, std::size_t) = nullptr;
    void (*setBool)(void*, std::size_t, bool) = nullptr;
};

template <class F>
struct IsStdVector : std::false_type {};
template <class F>
struct IsStdVector<std::vector<F>> : std::true_type {};
template <class F>
struct IsStdArray : std::false_type {};
template <class F, std::size_t N>
struct IsStdArray<std::array<F, N>> : std::true_type {};

template <class F>
const ValueType& valueType();

template <class F>
ValueType makeValueType() {
    ValueType t;
    using Kind = ValueType::Kind;
    if constexpr (std::is_same_v<F, bool>) {
        t.kind = Kind::Bool;
    } else if constexpr (std::is_enum_v<F>) {
        t.kind = Kind::Enum;
        t.bytes = sizeof(F);
        t.isSigned = std::is_signed_v<std::underlying_type_t<F>>;
    } else if constexpr (std::is_integral_v<F>) {
        t.kind = Kind::Integer;
        t.bytes = sizeof(F);
        t.isSigned = std::is_signed_v<F>;
        t.min = static_cast<std::int64_t>(std::numeric_limits<F>::min());
        t.max = static_cast<std::uint64_t>(std::numeric_limits<F>::max());
    } else if constexpr (std::is_same_v<F, float>) {
        t.kind = Kind::Float;
    } else if constexpr (std::is_same_v<F, double>) {
        t.kind = Kind::Double;
    } else if constexpr (std::is_same_v<F, std::string>) {
        t.kind = Kind::String;
    } else if constexpr (std::is_same_v<F, glm::vec2>) {
        t.kind = Kind::Vec2;
    } else if constexpr (std::is_same_v<F, glm::vec3>) {
        t.kind = Kind::Vec3;
    } else if constexpr (std::is_same_v<F, glm::vec4>) {
        t.kind = Kind::Vec4;
    } else if constexpr (std::is_same_v<F, std::vector<bool>>) {
        t.kind = Kind::BoolList;
        t.size = [](const void* v) { return static_cast<const F*>(v)->size(); };
        t.resize = [](void* v, std::size_t n) {
            static_cast<F*>(v)->clear();
            static_cast<F*>(v)->resize(n);
        };
        t.getBool = [](const void* v, std::size_t i) -> bool { return (*static_cast<const F*>(v))[i]; };
        t.setBool = [](void* v, std::size_t i, bool b) { (*static_cast<F*>(v))[i] = b; };
    } else if constexpr (IsStdVector<F>::value || IsStdArray<F>::value) {
        t.kind = IsStdVector<F>::value ? Kind::List : Kind::Array;
        t.element = &valueType<typename F::value_type>();
        t.size = [](const void* v) { return static_cast<const F*>(v)->size(); };
        if constexpr (IsStdVector<F>::value)
            t.resize = [](void* v, std::size_t n) {
                static_cast<F*>(v)->clear();
                static_cast<F*>(v)->resize(n);
            };
        t.at = [](void* v, std::size_t i) -> void* { return &(*static_cast<F*>(v))[i]; };
    } else {
        static_assert(sizeof(F) == 0, "field type not supported by the scene loader");
    }
    return t;
}

template <class F>
const ValueType& valueType() {
    static const ValueType type = makeValueType<F>();
    return type;
}

// The object a reference field's target sits on.
template <class U>
const GameObject* targetObject(const U* target) {
    if (!target) return nullptr;
    if constexpr (std::is_same_v<U, GameObject>)
        return target;
    else
        return &target->gameObject();
}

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

}  // namespace detail

// One field as scene data names it, and where the loader finds it on a component.
struct FieldDescription {
    enum class Kind : std::uint8_t { Value, Property, SetByComponent, Reference, References, Calls };
    Kind kind = Kind::Value;
    std::string name;
    const char* setBy = nullptr;                  // SetByComponent: the hook that sets it
    const detail::ValueType* type = nullptr;      // Value; Property: what the setter takes
    const detail::ValueType* readBack = nullptr;  // Property: what the getter gives, null without one
    std::function<void*(Component&)> address;     // Value; Calls: the std::vector<BoundCall>
    std::function<void(Component&, const std::function<void(void*)>& read)> set;               // Property
    std::function<void(const Component&, const std::function<void(const void*)>& write)> get;  // Property
    std::function<void(Component&, std::size_t)> resize;                                       // References
    std::function<bool(Component&, std::size_t, GameObject*)> assign;        // Reference, References
    std::function<std::size_t(const Component&)> count;                      // References
    std::function<const GameObject*(const Component&, std::size_t)> target;  // Reference, References
};

// Filled by each component type in its own describe(), next to its class: its fields, references and
// callable operations, and the checks of its loaded data.
template <class T>
class Schema {
  public:
    explicit Schema(std::vector<FieldDescription>& fields, std::vector<CallInfo>& calls,
                    std::vector<ContentCheck>* checks = nullptr)
        : fields_(fields), calls_(calls), checks_(checks) {}

    // Everything the base type shows to scene data, as its own describe function lists it, so that a derived
    // type lists only what it adds: s.base(&Graphic::describe).field("text", &Text::text).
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
        FieldDescription& f = add(FieldDescription::Kind::Value, name);
        f.type = &detail::valueType<F>();
        f.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
        return *this;
    }

    // A field that the component sets itself, unconditionally, in `when` ("awake", "start"): a value in scene
    // data would be lost, so naming it there fails the load with a line that says so.
    Schema& setByComponent(const char* name, const char* when) {
        add(FieldDescription::Kind::SetByComponent, name).setBy = when;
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
        FieldDescription& f = add(FieldDescription::Kind::Property, name);
        f.type = &detail::valueType<Value>();
        f.set = [setter](Component& c, const std::function<void(void*)>& read) {
            Value v{};
            read(&v);
            (static_cast<T&>(c).*setter)(v);
        };
        if constexpr (std::is_member_function_pointer_v<G>) {
            using Got = std::remove_cvref_t<decltype((std::declval<const T&>().*getter)())>;
            f.readBack = &detail::valueType<Got>();
            f.get = [getter](const Component& c, const std::function<void(const void*)>& write) {
                const Got v = (static_cast<const T&>(c).*getter)();
                write(&v);
            };
        } else if constexpr (!std::is_null_pointer_v<G>) {
            using Got = std::remove_cvref_t<decltype(std::declval<const T&>().*getter)>;
            f.readBack = &detail::valueType<Got>();
            f.get = [getter](const Component& c, const std::function<void(const void*)>& write) {
                write(&(static_cast<const T&>(c).*getter));
            };
        }
        return *this;
    }

    // A reference to another object, or to a component on it, by path: "Player/Zuzuze", "./Child", "..".
    template <class U, class B>
    Schema& ref(const char* name, U* B::*member) {
        static_assert(std::is_base_of_v<B, T>);
        FieldDescription& f = add(FieldDescription::Kind::Reference, name);
        f.assign = [member](Component& c, std::size_t, GameObject* o) {
            return detail::assignTarget(static_cast<T&>(c).*member, o);
        };
        f.target = [member](const Component& c, std::size_t) {
            return detail::targetObject(static_cast<const T&>(c).*member);
        };
        return *this;
    }

    // A list of references, in the order given.
    template <class U, class B>
    Schema& refs(const char* name, std::vector<U*> B::*member) {
        static_assert(std::is_base_of_v<B, T>);
        FieldDescription& f = add(FieldDescription::Kind::References, name);
        f.resize = [member](Component& c, std::size_t n) { (static_cast<T&>(c).*member).assign(n, nullptr); };
        f.assign = [member](Component& c, std::size_t i, GameObject* o) {
            return detail::assignTarget((static_cast<T&>(c).*member)[i], o);
        };
        f.count = [member](const Component& c) { return (static_cast<const T&>(c).*member).size(); };
        f.target = [member](const Component& c, std::size_t i) {
            return detail::targetObject((static_cast<const T&>(c).*member)[i]);
        };
        return *this;
    }

    // Operations of other components to call, written [{"target": path, "component": type, "call": name,
    // "arg": value}]; resolved when the scene loads.
    template <class B>
    Schema& calls(const char* name, std::vector<BoundCall> B::*member) {
        FieldDescription& f = add(FieldDescription::Kind::Calls, name);
        f.address = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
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
    FieldDescription& add(FieldDescription::Kind kind, const char* name) {
        FieldDescription& f = fields_.emplace_back();
        f.kind = kind;
        f.name = name;
        return f;
    }

    std::vector<FieldDescription>& fields_;
    std::vector<CallInfo>& calls_;
    std::vector<ContentCheck>* checks_ = nullptr;
};

}  // namespace platform
