/*
 * Holds the component types by name and looks up their fields and calls for the scene loader.
 * Types are added through newType() while static objects are initialised, and are then found by
 * name.
 */
#include "platform/scene/ComponentRegistry.h"

#include <map>

namespace platform {

struct ComponentRegistry::Types {
    // std::less<> lets find() search with a string_view without building a string. The unique_ptr
    // keeps each type at a fixed address as the map grows.
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
};

ComponentRegistry::ComponentRegistry() : types_(std::make_unique<Types>()) {}

ComponentRegistry::~ComponentRegistry() = default;

ComponentRegistry& ComponentRegistry::instance() {
    // Built on first use, so it is ready for whichever source file registers first.
    static ComponentRegistry registry;
    return registry;
}

ComponentType& ComponentRegistry::newType(const char* name, std::unique_ptr<Component> (*create)()) {
    auto type = std::make_unique<ComponentType>();
    type->name = name;
    type->create = create;
    ComponentType& added = *type;
    // `added` refers to the type itself, so it outlives the move. Registering a name again
    // destroys the earlier type and leaves pointers to it dangling.
    types_->byName[added.name] = std::move(type);
    return added;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    auto it = types_->byName.find(name);
    return it == types_->byName.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::typeOf(const Component& component) const {
    return find(component.typeName());
}

const FieldDescription* ComponentType::field(std::string_view fieldName) const {
    for (const FieldDescription& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const CallInfo* ComponentType::call(std::string_view callName) const {
    for (const CallInfo& c : calls)
        if (c.name == callName) return &c;
    return nullptr;
}

void BoundCall::invoke() const {
    // An unbound call does nothing.
    if (target && info) info->invoke(*target, argument);
}

}  // namespace platform
