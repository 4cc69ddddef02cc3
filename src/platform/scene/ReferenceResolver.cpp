/*
 * Turns the paths and names that a load has put aside into pointers to live objects, components
 * and operations. resolveAll goes through the references first and then the calls, and both look
 * up their paths with find, which searches from the referring component's object or from the root
 * objects. A problem is thrown as a ContentError at the place of the entry, so the first one ends
 * the run and leaves later entries unbound.
 */
#include "platform/scene/ReferenceResolver.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneGraph.h"
#include "platform/core/ShortText.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldReading.h"
#include "platform/scene/SceneLoader.h"

namespace platform {

using nlohmann::json;

namespace {

// Integers are tested before other numbers, since is_number holds for both. 5 gives Int with f set
// to 5.0 as well, so that an operation taking a float can use it; 5.0 gives Float. Null, an array
// or an object leaves the argument as constructed.
CallArgument readArgument(const json& j) {
    CallArgument a;
    if (j.is_boolean()) {
        a.kind = CallArgument::Kind::Bool;
        a.b = j.get<bool>();
    } else if (j.is_number_integer()) {
        a.kind = CallArgument::Kind::Int;
        detail::readValue(a.i, j);
        a.f = static_cast<float>(a.i);
    } else if (j.is_number()) {
        a.kind = CallArgument::Kind::Float;
        detail::readValue(a.f, j);
    } else if (j.is_string()) {
        a.kind = CallArgument::Kind::String;
        a.s = j.get<std::string>();
    }
    return a;
}

// A call entry's keys and what each must be.
struct CallKey {
    const char* key;
    // The test a value must pass, called through a member pointer so that one loop can check all
    // keys.
    bool (json::*holds)() const noexcept;
    const char* expected;
};
// "arg" is not listed, because the type it needs depends on the operation and is checked at the
// end of bindCall.
constexpr CallKey kCallKeys[] = {{"target", &json::is_string, "expected an object path"},
                                 {"component", &json::is_string, "expected a component type name"},
                                 {"call", &json::is_string, "expected an operation name"}};

}  // namespace

void ReferenceResolver::resolveAll() {
    for (PendingReference& r : context_.references) resolve(r);
    for (PendingCalls& pending : context_.calls) bindCalls(pending);
}

GameObject* ReferenceResolver::find(const std::string& path, Component& owner) const {
    if (path == "." || path.rfind("./", 0) == 0 || path.rfind("..", 0) == 0)
        return owner.gameObject().findPath(path);
    // "Player/Arm/Hand" splits into the root name "Player" and the rest "Arm/Hand"; without a
    // slash the rest is empty and the root itself is meant.
    const std::size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    for (GameObject* root : context_.roots)
        if (root->name == head) {
            // Roots may share a name, so a rest that is not found under one root is tried under
            // the next.
            GameObject* found = rest.empty() ? root : root->findPath(rest);
            if (found) return found;
        }
    // objects that survive scene loads (the registry's keepers) can be named from any scene; a copy made
    // during play may name any object of the running scene
    for (GameObject* root : world_.roots())
        if ((root->keepAlive || context_.wholeWorld) && root->name == head)
            if (GameObject* found = rest.empty() ? root : root->findPath(rest)) return found;
    return nullptr;
}

// The last object along a path that does not resolve, built by this load, and the name of the child it
// lacks.
std::optional<MissingChild> ReferenceResolver::missingChild(const std::string& path, Component& owner) const {
    // Shortens the path from the right until a part resolves. For "A/B/C/D" it tries "A/B/C", then
    // "A/B"; if that one is found, the missing child is "C".
    for (std::size_t slash = path.rfind('/'); slash != std::string::npos && slash > 0;
         slash = path.rfind('/', slash - 1)) {
        const GameObject* found = find(path.substr(0, slash), owner);
        if (!found) continue;
        const auto it = context_.objects.find(found);
        // An object that this load did not build has no pointer to report, so resolve falls back
        // to the plain ContentError.
        if (it == context_.objects.end()) return std::nullopt;
        const std::size_t next = path.find('/', slash + 1);
        return MissingChild{it->second,
                            path.substr(slash + 1, next == std::string::npos ? next : next - slash - 1)};
    }
    return std::nullopt;
}

void ReferenceResolver::resolve(PendingReference& r) {
    GameObject* target = find(r.path, *r.owner);
    if (!target) {
        const std::string problem = "no object at path " + quotedShort(r.path);
        if (auto missing = missingChild(r.path, *r.owner))
            throw UnresolvedPath(context_.file, r.pointer, problem, *missing);
        throw ContentError(context_.file, r.pointer, problem);
    }
    // assign returns false when the object was found but does not have what the field refers to.
    if (!r.assign(target))
        throw ContentError(context_.file, r.pointer,
                           "the object " + quotedShort(r.path) + " lacks the component this field needs");
}

void ReferenceResolver::bindCalls(PendingCalls& pending) {
    // Calls already in the list are dropped, so that it ends up with just the entries of the scene
    // data, in their order.
    pending.out->clear();
    for (std::size_t i = 0; i < pending.entries.size(); ++i)
        bindCall(pending, pending.entries[i], pending.pointer + "/" + std::to_string(i));
}

void ReferenceResolver::bindCall(PendingCalls& pending, const json& entry, const std::string& at) {
    const std::string& file = context_.file;
    if (!entry.is_object() || !entry.contains("component") || !entry.contains("call"))
        throw ContentError(file, at, "a call names \"target\", \"component\" and \"call\"");
    // The types are checked before the values are read as strings below, where json would throw
    // its own error without file or pointer.
    for (const CallKey& k : kCallKeys)
        if (entry.contains(k.key) && !(entry[k.key].*k.holds)())
            throw ContentError(file, at + "/" + k.key, k.expected);
    // Without a "target" the call goes to the referring component's own object.
    const std::string path = entry.value("target", ".");
    GameObject* target = find(path, *pending.owner);
    if (!target) throw ContentError(file, at + "/target", "no object at path " + quotedShort(path));
    const std::string typeName = entry["component"].get<std::string>();
    const std::string callName = entry["call"].get<std::string>();
    const ComponentType* type = ComponentRegistry::instance().find(typeName);
    // The type and its operation are looked up before the object's components, so a misspelt name
    // is told apart from an object that lacks the component.
    if (!type) throw ContentError(file, at + "/component", "unknown component type " + quotedShort(typeName));
    const CallInfo* call = type->call(callName);
    if (!call)
        throw ContentError(file, at + "/call", typeName + " has no operation " + quotedShort(callName));
    Component* component = nullptr;
    // The loop does not stop at a match, so the last of several components of this type is the one
    // bound.
    for (const auto& c : target->components())
        if (c->typeName() == typeName) component = c.get();
    if (!component)
        throw ContentError(file, at + "/target", "the object " + quotedShort(path) + " has no " + typeName);
    CallArgument argument;
    // Reading a number that does not fit throws invalid_argument without a place; the file and
    // pointer are added here.
    try {
        if (entry.contains("arg")) argument = readArgument(entry["arg"]);
    } catch (const std::invalid_argument& e) {
        throw ContentError(file, at + "/arg", e.what());
    }
    BoundCall bound{component, call, argument};
    // Scene data gives an object argument as a path string. It is looked up from the component
    // that holds the call, not from the call's target, and only if the operation takes an object;
    // otherwise the string stays a string.
    if (call->argument == CallArgument::Kind::Object && bound.argument.kind == CallArgument::Kind::String) {
        bound.argument.object = find(bound.argument.s, *pending.owner);
        if (!bound.argument.object)
            throw ContentError(file, at + "/arg", "no object at path " + quotedShort(bound.argument.s));
        bound.argument.kind = CallArgument::Kind::Object;
    }
    // An Int passes for a Float because readArgument has filled f too; its kind stays Int. For an
    // operation that takes no argument, the kind is not checked.
    if (call->argument != CallArgument::Kind::None && bound.argument.kind != call->argument &&
        !(call->argument == CallArgument::Kind::Float && bound.argument.kind == CallArgument::Kind::Int))
        throw ContentError(file, at + "/arg", "wrong argument type for " + typeName + "." + callName);
    pending.out->push_back(std::move(bound));
}

}  // namespace platform
