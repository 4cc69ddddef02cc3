#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Schema.h"

namespace platform {

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<CallInfo> calls;
    std::vector<ContentCheck> checks;

    const FieldInfo* field(std::string_view fieldName) const;
    const CallInfo* call(std::string_view callName) const;
};

// Every component type that scene data can name. Types register themselves from their own source file
// with SOULRUN_COMPONENT(Type); the type provides `static void describe(Schema<Type>&)`.
class ComponentRegistry {
  public:
    static ComponentRegistry& instance();

    template <class T>
    bool add(const char* name) {
        return add<T>(name, &T::describe);
    }
    template <class T>
    bool add(const char* name, void (*describe)(Schema<T>&)) {
        auto type = std::make_unique<ComponentType>();
        type->name = name;
        type->create = [] { return std::make_unique<T>(); };
        Schema<T> schema(type->fields, type->calls, &type->checks);
        describe(schema);
        types_[type->name] = std::move(type);
        return true;
    }

    const ComponentType* find(std::string_view name) const;
    // The registered type of a live component (for diagnostics and state dumps).
    const ComponentType* typeOf(const Component& component) const;

  private:
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> types_;
};

}  // namespace platform

#define SOULRUN_COMPONENT_CONCAT2(a, b) a##b
#define SOULRUN_COMPONENT_CONCAT(a, b) SOULRUN_COMPONENT_CONCAT2(a, b)
#define SOULRUN_COMPONENT(Type)                                                   \
    namespace {                                                                   \
    [[maybe_unused]] const bool SOULRUN_COMPONENT_CONCAT(registered_, __LINE__) = \
        ::platform::ComponentRegistry::instance().add<Type>(#Type);               \
    }

// For engine types, which describe themselves with a function beside the registration.
#define SOULRUN_ENGINE_COMPONENT(Type, describeFunction)                               \
    namespace {                                                                        \
    [[maybe_unused]] const bool SOULRUN_COMPONENT_CONCAT(registered_, __LINE__) =      \
        ::platform::ComponentRegistry::instance().add<Type>(#Type, &describeFunction); \
    }
