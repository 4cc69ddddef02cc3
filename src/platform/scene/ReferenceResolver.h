#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/scene/ContentError.h"

namespace platform {

class Component;
class GameObject;
class SceneGraph;
struct LoadContext;
struct PendingCalls;
struct PendingReference;

// A path that does not resolve because an object built by this load lacks a child: the file that made that
// object (a prefab, often) is the one to name.
struct MissingChild {
    std::string objectPointer;  // of the last object found along the path
    std::string name;           // of the child it lacks
};
struct UnresolvedPath : ContentError {
    UnresolvedPath(const std::string& file, const std::string& pointer, const std::string& problem,
                   MissingChild child)
        : ContentError(file, pointer, problem), missing(std::move(child)) {}
    MissingChild missing;
};

// Gives the references and calls a load has waiting their targets, once every object of the load exists.
// Absolute paths name the load's own roots first, then the objects kept across scene loads (any object
// of the running world for a copy made in play); ".", "./Child" and ".." start at the referring object.
class ReferenceResolver {
  public:
    ReferenceResolver(const SceneGraph& world, LoadContext& context) : world_(world), context_(context) {}

    // Throws ContentError (an UnresolvedPath where a built object lacks the child a path names).
    void resolveAll();
    GameObject* find(const std::string& path, Component& owner) const;

  private:
    void resolve(PendingReference& reference);
    void bindCalls(PendingCalls& pending);
    void bindCall(PendingCalls& pending, const nlohmann::json& entry, const std::string& at);
    std::optional<MissingChild> missingChild(const std::string& path, Component& owner) const;

    const SceneGraph& world_;
    LoadContext& context_;
};

}  // namespace platform
