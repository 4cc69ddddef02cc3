/*
 * Converts component fields from scene JSON and back, driven by their descriptions. readField()
 * picks the route by the kind of field: plain values are checked and stored at once through
 * readValue(), while object references and calls are only queued in the load context, to be bound
 * later. writeField() goes the other way through writeValue(). Fields are reached through untyped
 * addresses, so a description has to match the real type of its field. Values that do not fit
 * throw std::invalid_argument, whose message does not say where in the file they stand.
 */
#include "platform/scene/FieldReading.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/scene/ContentError.h"
#include "platform/scene/SceneLoader.h"

namespace platform {

using nlohmann::json;

namespace detail {
namespace {

// An integer of scene data within [min, max] (a field's type or, for an enum, an int), or an error saying
// the range; a value beyond it would be undefined behaviour to convert.
std::int64_t integerIn(const json& j, std::int64_t min, std::uint64_t max) {
    // A number written as 3.0 is a floating-point one to the JSON library and is refused.
    if (!j.is_number_integer()) throw std::invalid_argument("expected an integer");
    // The parser holds non-negative integers as unsigned and negative ones as signed, so each is
    // compared in its own type. For a range of -128 to 127, 200 fails the unsigned test and -5
    // passes the signed one. The unsigned branch has no test against min, which therefore must not
    // be above zero.
    const bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= max
                                             : j.get<std::int64_t>() >= min &&
                                                   j.get<std::int64_t>() <= static_cast<std::int64_t>(max);
    if (!fits)
        throw std::invalid_argument("an integer from " + std::to_string(min) + " to " + std::to_string(max) +
                                    " expected");
    // An unsigned value above the signed maximum comes back negative with the same 64 bits:
    // 18446744073709551615 becomes -1, and storeInteger() copies those bits into the field
    // unchanged.
    return j.is_number_unsigned() ? static_cast<std::int64_t>(j.get<std::uint64_t>()) : j.get<std::int64_t>();
}

// A finite number within the range of a float (or a double).
template <class F>
F realIn(const json& j) {
    if (!j.is_number()) throw std::invalid_argument("expected a number");
    const double value = j.get<double>();
    // Tested as a double, before narrowing: 1e39 is finite here but beyond a float, whose largest
    // value is about 3.4e38. For a double only the test for finite can fail.
    if (!std::isfinite(value) || std::abs(value) > static_cast<double>(std::numeric_limits<F>::max()))
        throw std::invalid_argument("a number within the range of a " +
                                    std::string(sizeof(F) == sizeof(float) ? "float" : "double") +
                                    " expected");
    return static_cast<F>(value);
}

// The length must match exactly. When an element is refused, the ones before it have already been
// written to `out`.
void readFloats(float* out, const json& j, int n) {
    if (!j.is_array() || j.size() != static_cast<std::size_t>(n))
        throw std::invalid_argument("expected an array of " + std::to_string(n) + " numbers");
    for (int i = 0; i < n; ++i) {
        if (!j[i].is_number())
            throw std::invalid_argument("expected an array of " + std::to_string(n) + " numbers");
        out[i] = realIn<float>(j[i]);
    }
}

// Stores an integer in the field's own size: the conversion to a narrower type keeps the low bytes.
void storeInteger(void* out, unsigned bytes, std::int64_t value) {
    // Signed and unsigned fields share this path, since only the bits matter: -2 in one byte is
    // stored as 0xFE, which a signed field reads as -2 again. Any size other than 1, 2 or 4 is
    // taken as 8 bytes.
    switch (bytes) {
        case 1: {
            const auto v = static_cast<std::uint8_t>(value);
            std::memcpy(out, &v, 1);
            break;
        }
        case 2: {
            const auto v = static_cast<std::uint16_t>(value);
            std::memcpy(out, &v, 2);
            break;
        }
        case 4: {
            const auto v = static_cast<std::uint32_t>(value);
            std::memcpy(out, &v, 4);
            break;
        }
        default:
            std::memcpy(out, &value, 8);
    }
}

// Unlike storing, loading needs the signedness, because the value is widened: the byte 0xFE is -2
// when signed and 254 when not.
json loadInteger(const void* in, unsigned bytes, bool isSigned) {
    switch (bytes) {
        case 1:
            return isSigned ? json(*static_cast<const std::int8_t*>(in))
                            : json(*static_cast<const std::uint8_t*>(in));
        case 2:
            return isSigned ? json(*static_cast<const std::int16_t*>(in))
                            : json(*static_cast<const std::uint16_t*>(in));
        case 4:
            return isSigned ? json(*static_cast<const std::int32_t*>(in))
                            : json(*static_cast<const std::uint32_t*>(in));
        default:
            return isSigned ? json(*static_cast<const std::int64_t*>(in))
                            : json(*static_cast<const std::uint64_t*>(in));
    }
}

}  // namespace

// Lists and arrays call this again for each element, so they can nest. An error part way through
// leaves the elements before it already changed.
void readValue(const ValueType& type, void* out, const json& j) {
    using Kind = ValueType::Kind;
    switch (type.kind) {
        case Kind::Bool:
            if (!j.is_boolean()) throw std::invalid_argument("expected true or false");
            *static_cast<bool*>(out) = j.get<bool>();
            break;
        case Kind::Enum:
            // Checked against the range of an int only, not against the values the enum names.
            storeInteger(out, type.bytes,
                         integerIn(j, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
            break;
        case Kind::Integer:
            storeInteger(out, type.bytes, integerIn(j, type.min, type.max));
            break;
        case Kind::Float:
            *static_cast<float*>(out) = realIn<float>(j);
            break;
        case Kind::Double:
            *static_cast<double*>(out) = realIn<double>(j);
            break;
        case Kind::String:
            if (!j.is_string()) throw std::invalid_argument("expected a string");
            *static_cast<std::string*>(out) = j.get<std::string>();
            break;
        case Kind::Vec2:
            // The components of a glm vector lie one after another in memory, so its address
            // serves as that of its first float.
            readFloats(static_cast<float*>(out), j, 2);
            break;
        case Kind::Vec3:
            readFloats(static_cast<float*>(out), j, 3);
            break;
        case Kind::Vec4:
            readFloats(static_cast<float*>(out), j, 4);
            break;
        case Kind::List:
        case Kind::BoolList:
            if (!j.is_array()) throw std::invalid_argument("expected an array");
            // Sized first, so that every index below has an element to write to. An empty array
            // gives an empty list.
            type.resize(out, j.size());
            for (std::size_t i = 0; i < j.size(); ++i) {
                if (type.kind == Kind::BoolList) {
                    // std::vector<bool> packs its bits and has no bool to point at, so the value
                    // goes through a local one.
                    bool b = false;
                    readValue(valueType<bool>(), &b, j[i]);
                    type.setBool(out, i, b);
                } else {
                    readValue(*type.element, type.at(out, i), j[i]);
                }
            }
            break;
        case Kind::Array: {
            // The field fixes the length here: a JSON array of any other length is refused and
            // nothing is resized.
            const std::size_t n = type.size(out);
            if (!j.is_array() || j.size() != n)
                throw std::invalid_argument("expected an array of " + std::to_string(n) + " values");
            for (std::size_t i = 0; i < n; ++i) readValue(*type.element, type.at(out, i), j[i]);
            break;
        }
    }
}

// Gives the JSON shape that readValue() accepts for the same type.
json writeValue(const ValueType& type, const void* value) {
    using Kind = ValueType::Kind;
    switch (type.kind) {
        case Kind::Bool:
            return *static_cast<const bool*>(value);
        case Kind::Enum: {
            // Widened by the sign of the stored type before it becomes an int: the byte 0xC8 gives
            // 200 for an unsigned enum and -56 for a signed one.
            const json stored = loadInteger(value, type.bytes, type.isSigned);
            return static_cast<int>(type.isSigned ? stored.get<std::int64_t>()
                                                  : static_cast<std::int64_t>(stored.get<std::uint64_t>()));
        }
        case Kind::Integer:
            return loadInteger(value, type.bytes, type.isSigned);
        case Kind::Float:
            // The JSON library holds it as a double, so 0.1f is written as 0.10000000149011612 and
            // reads back as the same float.
            return *static_cast<const float*>(value);
        case Kind::Double:
            return *static_cast<const double*>(value);
        case Kind::String:
            return *static_cast<const std::string*>(value);
        case Kind::Vec2: {
            const float* v = static_cast<const float*>(value);
            // A braced list of numbers becomes a JSON array.
            return {v[0], v[1]};
        }
        case Kind::Vec3: {
            const float* v = static_cast<const float*>(value);
            return {v[0], v[1], v[2]};
        }
        case Kind::Vec4: {
            const float* v = static_cast<const float*>(value);
            return {v[0], v[1], v[2], v[3]};
        }
        case Kind::List:
        case Kind::BoolList:
        case Kind::Array: {
            json out = json::array();
            const std::size_t n = type.size(value);
            void* items = const_cast<void*>(value);  // read only: the operations are shared with the readers
            for (std::size_t i = 0; i < n; ++i)
                out.push_back(type.kind == Kind::BoolList ? json(type.getBool(value, i))
                                                          : writeValue(*type.element, type.at(items, i)));
            return out;
        }
    }
    return nullptr;
}

}  // namespace detail

namespace {

json writeCalls(const std::vector<BoundCall>& calls) {
    json out = json::array();
    for (const BoundCall& c : calls) {
        // A braced list of pairs that each begin with a string becomes a JSON object. Without a
        // target both its path and its component are null.
        json entry = {{"target", c.target ? json(c.target->gameObject().path()) : json(nullptr)},
                      {"component", c.target ? json(std::string(c.target->typeName())) : json(nullptr)},
                      {"call", c.info ? json(c.info->name) : json(nullptr)}};
        switch (c.argument.kind) {
            case CallArgument::Kind::None:
                // No "arg" key at all, which tells a call without an argument from one whose
                // object is null.
                break;
            case CallArgument::Kind::Int:
                entry["arg"] = c.argument.i;
                break;
            case CallArgument::Kind::Float:
                entry["arg"] = c.argument.f;
                break;
            case CallArgument::Kind::Bool:
                entry["arg"] = c.argument.b;
                break;
            case CallArgument::Kind::String:
                entry["arg"] = c.argument.s;
                break;
            case CallArgument::Kind::Object:
                entry["arg"] = c.argument.object ? json(c.argument.object->path()) : json(nullptr);
                break;
        }
        out.push_back(std::move(entry));
    }
    return out;
}

json pathOf(const GameObject* target) {
    return target ? json(target->path()) : json(nullptr);
}

}  // namespace

void readField(const FieldDescription& field, Component& component, const json& j, LoadContext& context,
               const std::string& pointer) {
    using Kind = FieldDescription::Kind;
    switch (field.kind) {
        case Kind::Value:
            detail::readValue(*field.type, field.address(component), j);
            break;
        case Kind::Property:
            // field.set supplies the storage and the callback fills it, so a property follows the
            // same checks as a plain value. An error thrown in the callback passes out through
            // field.set.
            field.set(component, [&](void* value) { detail::readValue(*field.type, value, j); });
            break;
        case Kind::SetByComponent:
            throw ContentError(context.file, pointer,
                               std::string(component.typeName()) + "." + field.name +
                                   " is set by the component itself in " + field.setBy +
                                   "(), so a value here would be lost; leave it out");
        case Kind::Reference: {
            // Null leaves the reference as it is and queues nothing, which matches what
            // writeField() gives for an empty one.
            if (j.is_null()) return;
            if (!j.is_string()) throw std::invalid_argument("expected an object path");
            const FieldDescription* f = &field;
            Component* owner = &component;
            // Only the path is recorded now; the closure assigns the object once it is handed one.
            // It holds pointers to the description and the component, so both must stay where they
            // are until then. A single reference uses index 0.
            context.references.push_back(
                PendingReference{owner, j.get<std::string>(), pointer,
                                 [f, owner](GameObject* o) { return f->assign(*owner, 0, o); }, false});
            break;
        }
        case Kind::References: {
            if (!j.is_array()) throw std::invalid_argument("expected an array of object paths");
            // Sized before anything is queued, so that each closure finds its slot.
            field.resize(component, j.size());
            const FieldDescription* f = &field;
            Component* owner = &component;
            for (std::size_t i = 0; i < j.size(); ++i) {
                if (!j[i].is_string()) throw std::invalid_argument("expected an array of object paths");
                // Each closure keeps its own copy of i, and the JSON pointer gets the index too:
                // the third path of "/doors" is reported as "/doors/2".
                context.references.push_back(
                    PendingReference{owner, j[i].get<std::string>(), pointer + "/" + std::to_string(i),
                                     [f, owner, i](GameObject* o) { return f->assign(*owner, i, o); }, true});
            }
            break;
        }
        case Kind::Calls:
            if (!j.is_array()) throw std::invalid_argument("expected an array of calls");
            // Keeps the address of the component's own vector, to be filled when the calls are
            // bound, so the component must not move or go before that.
            context.calls.push_back(PendingCalls{
                static_cast<std::vector<BoundCall>*>(field.address(component)), &component, j, pointer});
            break;
    }
}

std::optional<json> writeField(const FieldDescription& field, const Component& component) {
    using Kind = FieldDescription::Kind;
    Component& c = const_cast<Component&>(component);  // read only: the addresses are shared with the readers
    switch (field.kind) {
        case Kind::Value:
            return detail::writeValue(*field.type, field.address(c));
        case Kind::Property: {
            // A property that can only be set is written as null, which keeps it visible in the
            // output.
            if (!field.get) return json(nullptr);
            json out;
            // The value is turned into JSON inside the callback, so its address is not needed
            // afterwards. readBack describes what the getter gives, separately from the type the
            // setter takes.
            field.get(component,
                      [&](const void* value) { out = detail::writeValue(*field.readBack, value); });
            return out;
        }
        case Kind::SetByComponent:
            // No value, as opposed to a null one: readField() refuses whatever stands under such a
            // field.
            return std::nullopt;
        case Kind::Reference:
            return pathOf(field.target(component, 0));
        case Kind::References: {
            json out = json::array();
            for (std::size_t i = 0, n = field.count(component); i < n; ++i)
                out.push_back(pathOf(field.target(component, i)));
            return out;
        }
        case Kind::Calls:
            return writeCalls(*static_cast<const std::vector<BoundCall>*>(field.address(c)));
    }
    return std::nullopt;
}

}  // namespace platform
