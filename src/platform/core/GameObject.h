#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Transform.h"

namespace platform {

class Component;
class SceneGraph;
class World;

// A scene object: name, tag, active flag, transform, components and children. Objects belong to a world,
// which creates and destroys them (only while loading a scene, never during play).
class GameObject {
  public:
    GameObject(SceneGraph& graph, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    Transform transform{*this};
    // Survives the next scene load (only root objects).
    bool keepAlive = false;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    GameObject* parent() const { return parent_; }
    void setParent(GameObject* parent);
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t index) const;
    GameObject* findChild(std::string_view childName) const;
    // A path of child names below this object, "Zuzuze" or "Panel/Button".
    GameObject* findPath(std::string_view path) const;
    const std::vector<GameObject*>& children() const { return children_; }
    // "Root/Child/Grandchild", for diagnostics.
    std::string path() const;

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInChildren() const;
    template <class T>
    T& addComponent() {
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    void attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The objects and lifecycle it belongs to; world() is the same, with the frame's physics and drawing
    // (defined with World, above the core).
    SceneGraph& graph() const { return *graph_; }
    World& world() const;

    // Changes whenever any object gains or loses a child or a component, or is destroyed: what was found
    // by path or by type once may be kept until then.
    static std::uint64_t hierarchyGeneration() { return hierarchyGeneration_; }

  private:
    // The scene data this object was built from, so that the loader can copy it into the scene as a
    // template: the document, this object's node in it (the loader's JSON, not named here) and the file.
    std::shared_ptr<const void> sourceDocument_;
    const void* source_ = nullptr;
    std::string sourceFile_;

    friend class SceneGraph;
    friend class SceneLoader;
    friend class Transform;
    void refreshActiveInHierarchy(bool parentActive);
    void placementChanged();

    static inline std::uint64_t hierarchyGeneration_ = 0;

    SceneGraph* graph_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // becomes true when the world activates it
    bool inWorld_ = false;            // added to the world's lifecycle (after a load committed)
    std::uint32_t transformFollowers_ = 0;
};

template <class T>
T* GameObject::getComponentInChildren() const {
    if (activeInHierarchy_)
        if (T* t = getComponent<T>()) return t;
    for (GameObject* c : children_)
        if (T* t = c->getComponentInChildren<T>()) return t;
    return nullptr;
}

}  // namespace platform
