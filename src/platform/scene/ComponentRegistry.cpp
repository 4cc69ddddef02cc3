/*
 * Looks up component types by name, and their fields and operations by a linear search, with null
 * for a name that is not there; a bound call runs through the operation found this way.
 */
#include "platform/scene/ComponentRegistry.h"

namespace platform {

ComponentRegistry& ComponentRegistry::instance() {
    // Built on first use, so types registering during static initialisation find it whatever their
    // order.
    static ComponentRegistry registry;
    return registry;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::typeOf(const Component& component) const {
    return find(component.typeName());
}

const FieldInfo* ComponentType::field(std::string_view fieldName) const {
    for (const FieldInfo& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const CallInfo* ComponentType::call(std::string_view callName) const {
    for (const CallInfo& c : calls)
        if (c.name == callName) return &c;
    return nullptr;
}

void BoundCall::invoke() const {
    if (target && info) info->invoke(*target, argument);
}

}  // namespace platform
