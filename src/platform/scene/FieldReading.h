#pragma once
// The loader's readers of component fields: a field's description (Schema.h) applied to scene data, and a
// field's value written back as scene data would give it (for state dumps).
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/scene/Schema.h"

namespace platform {

struct LoadContext;

// Sets the field from JSON; throws std::invalid_argument with the problem for a wrong value type, and a
// ContentError for a field scene data must not set. References and calls wait in `context`.
void readField(const FieldDescription& field, Component& component, const nlohmann::json& value,
               LoadContext& context, const std::string& pointer);

// The field's value now (a reference as its object's path); nothing for what has no readable value.
std::optional<nlohmann::json> writeField(const FieldDescription& field, const Component& component);

namespace detail {
void readValue(const ValueType& type, void* out, const nlohmann::json& j);
nlohmann::json writeValue(const ValueType& type, const void* value);

template <class F>
void readValue(F& out, const nlohmann::json& j) {
    readValue(valueType<F>(), &out, j);
}

// A number of scene data that fits `F`, or std::invalid_argument saying the range.
template <class F>
F numberIn(const nlohmann::json& j) {
    F value{};
    readValue(value, j);
    return value;
}
}  // namespace detail

}  // namespace platform
