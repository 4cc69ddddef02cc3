#pragma once
// Registers a component type with the scene loader, next to its class:
//     void ShkalaSouls::describe(platform::Schema<ShkalaSouls>& s) { s.field("fill", &ShkalaSouls::fill); }
//     SOULRUN_COMPONENT(ShkalaSouls)
// or, for a type described by a free function, SOULRUN_COMPONENT(Canvas, describeCanvas).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Schema.h"

namespace platform {

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldDescription> fields;
    std::vector<CallInfo> calls;
    std::vector<ContentCheck> checks;

    const FieldDescription* field(std::string_view fieldName) const;
    const CallInfo* call(std::string_view callName) const;
};

// Every component type that scene data can name. Types register themselves from their own source file
// with SOULRUN_COMPONENT(Type), the type providing `static void describe(Schema<Type>&)`, or with
// SOULRUN_COMPONENT(Type, describeFunction).
class ComponentRegistry {
  public:
    static ComponentRegistry& instance();

    template <class T>
    bool add(const char* name) {
        return add<T>(name, &T::describe);
    }
    template <class T>
    bool add(const char* name, void (*describe)(Schema<T>&)) {
        ComponentType& type = newType(name, [] { return std::unique_ptr<Component>(new T()); });
        Schema<T> schema(type.fields, type.calls, &type.checks);
        describe(schema);
        return true;
    }

    const ComponentType* find(std::string_view name) const;
    // The registered type of a live component (for diagnostics and state dumps).
    const ComponentType* typeOf(const Component& component) const;

  private:
    ComponentRegistry();
    ~ComponentRegistry();
    // A new type of that name, in place of one registered before under it.
    ComponentType& newType(const char* name, std::unique_ptr<Component> (*create)());

    struct Types;
    std::unique_ptr<Types> types_;
};

}  // namespace platform

#define SOULRUN_COMPONENT_CONCAT2(a, b) a##b
#define SOULRUN_COMPONENT_CONCAT(a, b) SOULRUN_COMPONENT_CONCAT2(a, b)
#define SOULRUN_COMPONENT_PICK(_1, _2, name, ...) name
#define SOULRUN_COMPONENT(...)                                                                         \
    SOULRUN_COMPONENT_PICK(__VA_ARGS__, SOULRUN_COMPONENT_DESCRIBED_BY, SOULRUN_COMPONENT_DESCRIBED, ) \
    (__VA_ARGS__)
#define SOULRUN_COMPONENT_DESCRIBED(Type)                                         \
    namespace {                                                                   \
    [[maybe_unused]] const bool SOULRUN_COMPONENT_CONCAT(registered_, __LINE__) = \
        ::platform::ComponentRegistry::instance().add<Type>(#Type);               \
    }
#define SOULRUN_COMPONENT_DESCRIBED_BY(Type, describeFunction)                         \
    namespace {                                                                        \
    [[maybe_unused]] const bool SOULRUN_COMPONENT_CONCAT(registered_, __LINE__) =      \
        ::platform::ComponentRegistry::instance().add<Type>(#Type, &describeFunction); \
    }
