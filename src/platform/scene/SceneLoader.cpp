#include "platform/scene/SceneLoader.h"
#include "platform/core/ShortText.h"

#include <set>

#include "platform/core/SceneGraph.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/FieldReading.h"
#include "platform/scene/JsonFile.h"
#include "platform/scene/RenderSettings.h"
#include "platform/storage/FileStore.h"

namespace platform {

using nlohmann::json;

namespace {

const std::set<std::string>& objectKeys() {
    static const std::set<std::string> keys{"name",      "tag",        "active",   "position", "scale",
                                            "keepAlive", "components", "children", "prefab",   "comment"};
    return keys;
}

glm::vec3 readVec3(const json& node, const char* key, glm::vec3 fallback, const std::string& file,
                   const std::string& pointer) {
    if (!node.contains(key)) return fallback;
    glm::vec3 v{};
    try {
        detail::readValue(v, node[key]);
    } catch (const std::invalid_argument& e) {
        throw ContentError(file, pointer + "/" + key, e.what());
    }
    return v;
}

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

}  // namespace

SceneLoader::SceneLoader(SceneGraph& world, std::filesystem::path contentDirectory)
    : world_(world), contentDirectory_(std::move(contentDirectory)) {}

std::filesystem::path SceneLoader::resolve(const std::filesystem::path& file) const {
    return file.is_absolute() ? file : contentDirectory_ / file;
}

json SceneLoader::readJson(const std::filesystem::path& file) const {
    return readJsonFile(resolve(file));
}

namespace {

// A scene may ask this much of the loader, prefabs included; the game's scenes stay far below.
constexpr int kMaxPrefabDepth = 16;
constexpr int kMaxObjectDepth = 64;
constexpr std::size_t kMaxObjects = 50000;

void checkComponentShapes(const json& node, const std::string& file, const std::string& pointer) {
    if (!node.contains("components")) return;
    const json& components = node["components"];
    if (!components.is_array()) throw ContentError(file, pointer + "/components", "expected an array");
    for (std::size_t i = 0; i < components.size(); ++i) {
        const std::string at = pointer + "/components/" + std::to_string(i);
        if (!components[i].is_object() || !components[i].contains("type"))
            throw ContentError(file, at, "a component is an object with a \"type\"");
        if (!components[i]["type"].is_string())
            throw ContentError(file, at + "/type", "expected a type name");
    }
}

// A prefab is named relative to the prefabs folder and stays inside it.
bool insidePrefabs(const std::filesystem::path& name) {
    if (name.empty() || name.is_absolute()) return false;
    for (const auto& part : name)
        if (part == "..") return false;
    return true;
}

}  // namespace

SceneLoader::Origin SceneLoader::Expansion::locate(const std::string& expanded,
                                                   const std::string& file) const {
    std::string prefix = expanded;
    for (;;) {
        if (auto it = origins.find(prefix); it != origins.end())
            return {it->second.file, it->second.pointer + expanded.substr(prefix.size())};
        if (prefix.empty()) return {file, expanded};
        prefix.resize(prefix.rfind('/'));
    }
}

// Replaces each prefab instance by its prefab with the instance's keys laid over it, and notes where every
// part of the expanded tree comes from (`expanded` is a node's pointer in the expanded document, `pointer`
// its pointer in `file`), so that an error found later names the file and place that hold the bad value.
void SceneLoader::expandPrefabs(json& node, const std::string& file, const std::string& pointer,
                                const std::string& expanded, int prefabDepth, int objectDepth,
                                Expansion& expansion) const {
    if (!node.is_object()) throw ContentError(file, pointer, "expected an object");
    if (objectDepth > kMaxObjectDepth)
        throw ContentError(file, pointer,
                           "children nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    if (++expansion.objects > kMaxObjects)
        throw ContentError(file, pointer,
                           "more than " + std::to_string(kMaxObjects) + " objects in one scene");
    if (node.contains("children") && !node["children"].is_array())
        throw ContentError(file, pointer + "/children", "expected an array of objects");
    checkComponentShapes(node, file, pointer);
    expansion.origins[expanded] = {file, pointer};

    if (!node.contains("prefab")) {
        if (!node.contains("children")) return;
        json& children = node["children"];
        for (std::size_t i = 0; i < children.size(); ++i)
            expandPrefabs(children[i], file, pointer + "/children/" + std::to_string(i),
                          expanded + "/children/" + std::to_string(i), prefabDepth, objectDepth + 1,
                          expansion);
        return;
    }

    const std::string at = pointer + "/prefab";
    if (prefabDepth >= kMaxPrefabDepth) throw ContentError(file, at, "prefabs nest too deep (a cycle?)");
    if (!node["prefab"].is_string()) throw ContentError(file, at, "expected a file name");
    const std::filesystem::path name = node["prefab"].get<std::string>();
    if (!insidePrefabs(name)) throw ContentError(file, at, "a prefab is named inside the prefabs folder");
    const std::filesystem::path prefabPath = resolve(std::filesystem::path("prefabs") / name);
    std::string error;
    const auto bytes = storage::readFile(prefabPath, &error, JsonLimits{}.maxBytes);
    if (!bytes) throw ContentError(file, at, "the prefab cannot be read: " + error);
    json base = parseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                          prefabPath.string());
    expandPrefabs(base, prefabPath.string(), "", expanded, prefabDepth + 1, objectDepth, expansion);

    // the instance's own children come after the prefab's
    const std::size_t baseChildren = base.contains("children") ? base["children"].size() : 0;
    if (node.contains("children")) {
        json& children = node["children"];
        for (std::size_t i = 0; i < children.size(); ++i)
            expandPrefabs(children[i], file, pointer + "/children/" + std::to_string(i),
                          expanded + "/children/" + std::to_string(baseChildren + i), prefabDepth,
                          objectDepth + 1, expansion);
    }
    for (auto& [key, value] : node.items()) {
        const std::string token = "/" + escapePointerToken(key);
        if (key == "prefab") continue;
        if (key == "components" && base.contains("components")) {
            // components of the instance patch the prefab's components of the same type
            json& components = base["components"];
            for (std::size_t j = 0; j < value.size(); ++j) {
                const json& patch = value[j];
                const std::string from = pointer + token + "/" + std::to_string(j);
                std::size_t target = components.size();
                for (std::size_t i = 0; i < components.size() && target == components.size(); ++i)
                    if (components[i]["type"] == patch["type"]) target = i;
                const std::string to = expanded + token + "/" + std::to_string(target);
                if (target == components.size()) {
                    components.push_back(patch);
                    expansion.origins[to] = {file, from};
                    continue;
                }
                for (auto& [field, fieldValue] : patch.items()) {
                    components[target][field] = fieldValue;
                    expansion.origins[to + "/" + escapePointerToken(field)] = {
                        file, from + "/" + escapePointerToken(field)};
                }
            }
        } else if (key == "children" && base.contains("children")) {
            for (const json& child : value) base["children"].push_back(child);
        } else {
            base[key] = value;
            expansion.origins[expanded + token] = {file, pointer + token};
        }
    }
    node = std::move(base);
}

// A kept root that an earlier scene already made (data assets such as the leaderboards) is made once per
// process: the scene's references name the kept one, so its changes during play outlive the scenes.
bool SceneLoader::keptAlready(const json& node) const {
    if (!node.is_object() || !node.contains("name") || !node["name"].is_string()) return false;
    if (!node.contains("keepAlive") || node["keepAlive"] != true) return false;
    const std::string& name = node["name"].get_ref<const std::string&>();
    for (const GameObject* root : world_.roots())
        if (root->keepAlive && root->name == name) return true;
    return false;
}

SceneLoader::Staged SceneLoader::stage(const std::filesystem::path& file) {
    json document = readJson(file);
    return stageJson(document, resolve(file).string());
}

SceneLoader::Staged SceneLoader::stageJson(const json& source, const std::string& file) {
    auto document = std::make_shared<json>(source);
    if (!document->is_object() || !document->contains("objects") || !(*document)["objects"].is_array())
        throw ContentError(file, "", "a scene file is an object with an \"objects\" array");
    json& objects = (*document)["objects"];
    Expansion expansion;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const std::string at = "/objects/" + std::to_string(i);
        expandPrefabs(objects[i], file, at, at, 0, 0, expansion);
    }

    applyRenderSettings(*document, file, false);

    LoadContext context;
    context.file = file;
    Staged staged;
    staged.document = document;
    staged.file = file;
    try {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (keptAlready(objects[i])) continue;
            GameObject& root = buildObject(objects[i], "/objects/" + std::to_string(i), context, document);
            context.roots.push_back(&root);
            staged.roots.push_back(&root);
        }
        resolveReferences(context);
        checkContent(context);
    } catch (const UnresolvedPath& e) {
        world_.discard(context.roots);
        const Origin reference = expansion.locate(e.pointer(), file);
        const Origin holder = expansion.locate(e.missing.objectPointer, file);
        if (holder.file == reference.file) throw ContentError(reference.file, reference.pointer, e.problem());
        // the reference is where it always was; the object that should hold the child comes from a prefab
        throw ContentError(holder.file, holder.pointer,
                           "no child " + quotedShort(e.missing.name) + ", which " + reference.file + " at " +
                               reference.pointer + " names (" + e.problem() + ")");
    } catch (const ContentError& e) {
        world_.discard(context.roots);
        if (e.file() != file) throw;
        const Origin origin = expansion.locate(e.pointer(), file);
        throw ContentError(origin.file, origin.pointer, e.problem());
    } catch (...) {
        world_.discard(context.roots);
        throw;
    }
    return staged;
}

void SceneLoader::commit(const Staged& staged) {
    applyRenderSettings(*staged.document, staged.file, true);
    world_.commit(staged.roots);
}

void SceneLoader::discard(Staged& staged) {
    world_.discard(staged.roots);
    staged.roots.clear();
}

std::vector<GameObject*> SceneLoader::load(const std::filesystem::path& file) {
    Staged staged = stage(file);
    commit(staged);
    return staged.roots;
}

// Checked when the scene is staged (`store` false), so that a bad value fails the load before anything is
// replaced, and stored when it is committed.
void SceneLoader::applyRenderSettings(const json& document, const std::string& file, bool store) {
    if (store) RenderSettings::reset();
    if (!document.contains("renderSettings")) return;
    const json& r = document["renderSettings"];
    if (!r.is_object()) throw ContentError(file, "/renderSettings", "expected an object");
    const auto read = [&](const char* key, auto& value) {
        if (!r.contains(key)) return;
        try {
            auto parsed = value;
            detail::readValue(parsed, r[key]);
            if (store) value = parsed;
        } catch (const std::invalid_argument& e) {
            throw ContentError(file, std::string("/renderSettings/") + key, e.what());
        }
    };
    read("fog", RenderSettings::fog);
    read("fogColor", RenderSettings::fogColor);
    read("fogStartDistance", RenderSettings::fogStartDistance);
    read("fogEndDistance", RenderSettings::fogEndDistance);
    read("ambientLight", RenderSettings::ambientLight);
    read("lightDirection", RenderSettings::lightDirection);
}

GameObject& SceneLoader::buildObject(const json& node, const std::string& pointer, LoadContext& context,
                                     const std::shared_ptr<const json>& document) {
    const std::string& file = context.file;
    if (!node.is_object()) throw ContentError(file, pointer, "expected an object");
    for (auto& [key, value] : node.items())
        if (!objectKeys().count(key))
            throw ContentError(file, pointer + "/" + escapePointerToken(key), "unknown object key");
    if (!node.contains("name") || !node["name"].is_string())
        throw ContentError(file, pointer + "/name", "every object needs a name (a string)");

    GameObject& object = world_.stageObject(node["name"].get<std::string>());
    context.objects[&object] = pointer;
    object.sourceDocument_ = document;
    object.source_ = &node;
    object.sourceFile_ = file;
    try {
        if (node.contains("tag")) {
            if (!node["tag"].is_string()) throw ContentError(file, pointer + "/tag", "expected a string");
            object.tag = node["tag"].get<std::string>();
        }
        if (node.contains("active")) {
            if (!node["active"].is_boolean())
                throw ContentError(file, pointer + "/active", "expected true or false");
            object.activeSelf_ = node["active"].get<bool>();
        }
        if (node.contains("keepAlive")) {
            if (!node["keepAlive"].is_boolean())
                throw ContentError(file, pointer + "/keepAlive", "expected true or false");
            object.keepAlive = node["keepAlive"].get<bool>();
        }
        object.transform.setLocalPosition(readVec3(node, "position", glm::vec3{0.0f}, file, pointer));
        object.transform.setLocalScale(readVec3(node, "scale", glm::vec3{1.0f}, file, pointer));

        if (node.contains("components")) {
            const json& components = node["components"];
            if (!components.is_array())
                throw ContentError(file, pointer + "/components", "expected an array");
            for (std::size_t i = 0; i < components.size(); ++i)
                buildComponent(object, components[i], pointer + "/components/" + std::to_string(i), context);
        }
        if (node.contains("children")) {
            const json& children = node["children"];
            for (std::size_t i = 0; i < children.size(); ++i) {
                GameObject& child =
                    buildObject(children[i], pointer + "/children/" + std::to_string(i), context, document);
                child.setParent(&object);
            }
        }
    } catch (...) {
        if (!object.parent_) world_.discard({&object});
        throw;
    }
    return object;
}

void SceneLoader::buildComponent(GameObject& object, const json& node, const std::string& pointer,
                                 LoadContext& context) {
    const std::string& file = context.file;
    if (!node.is_object() || !node.contains("type") || !node["type"].is_string())
        throw ContentError(file, pointer, "a component is an object with a \"type\"");
    const std::string typeName = node["type"].get<std::string>();
    const ComponentType* type = ComponentRegistry::instance().find(typeName);
    if (!type) throw ContentError(file, pointer + "/type", "unknown component type " + quotedShort(typeName));
    std::unique_ptr<Component> component = type->create();
    component->typeName_ = type->name;
    Component& c = *component;
    object.attach(std::move(component));
    context.built.emplace_back(&c, pointer);
    for (auto& [key, value] : node.items()) {
        const std::string at = pointer + "/" + escapePointerToken(key);
        if (key == "type" || key == "comment") continue;
        if (key == "enabled") {
            if (!value.is_boolean()) throw ContentError(file, at, "expected true or false");
            c.enabled_ = value.get<bool>();
            continue;
        }
        const FieldDescription* field = type->field(key);
        if (!field) throw ContentError(file, at, "unknown field " + quotedShort(key) + " of " + typeName);
        try {
            readField(*field, c, value, context, at);
        } catch (const std::invalid_argument& e) {
            throw ContentError(file, at, std::string("wrong value type: ") + e.what());
        }
    }
}

GameObject* SceneLoader::findForReference(const std::string& path, Component& owner,
                                          const LoadContext& context) const {
    if (path == "." || path.rfind("./", 0) == 0 || path.rfind("..", 0) == 0)
        return owner.gameObject().findPath(path);
    const std::size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    for (GameObject* root : context.roots)
        if (root->name == head) {
            GameObject* found = rest.empty() ? root : root->findPath(rest);
            if (found) return found;
        }
    // objects that survive scene loads (the registry's keepers) can be named from any scene; a copy made
    // during play may name any object of the running scene
    for (GameObject* root : world_.roots())
        if ((root->keepAlive || context.wholeWorld) && root->name == head)
            if (GameObject* found = rest.empty() ? root : root->findPath(rest)) return found;
    return nullptr;
}

// The last object along a path that does not resolve, built by this load, and the name of the child it
// lacks: the file that made that object (a prefab, often) is the one to name.
std::optional<SceneLoader::MissingChild> SceneLoader::missingChild(const std::string& path, Component& owner,
                                                                   const LoadContext& context) const {
    for (std::size_t slash = path.rfind('/'); slash != std::string::npos && slash > 0;
         slash = path.rfind('/', slash - 1)) {
        const GameObject* found = findForReference(path.substr(0, slash), owner, context);
        if (!found) continue;
        const auto it = context.objects.find(found);
        if (it == context.objects.end()) return std::nullopt;
        const std::size_t next = path.find('/', slash + 1);
        return MissingChild{it->second,
                            path.substr(slash + 1, next == std::string::npos ? next : next - slash - 1)};
    }
    return std::nullopt;
}

void SceneLoader::resolveReferences(LoadContext& context) {
    for (PendingReference& r : context.references) {
        GameObject* target = findForReference(r.path, *r.owner, context);
        if (!target) {
            const std::string problem = "no object at path " + quotedShort(r.path);
            if (auto missing = missingChild(r.path, *r.owner, context))
                throw UnresolvedPath(context.file, r.pointer, problem, *missing);
            throw ContentError(context.file, r.pointer, problem);
        }
        if (!r.assign(target))
            throw ContentError(context.file, r.pointer,
                               "the object " + quotedShort(r.path) + " lacks the component this field needs");
    }
    for (PendingCalls& pending : context.calls) {
        pending.out->clear();
        for (std::size_t i = 0; i < pending.entries.size(); ++i) {
            const json& entry = pending.entries[i];
            const std::string at = pending.pointer + "/" + std::to_string(i);
            if (!entry.is_object() || !entry.contains("component") || !entry.contains("call"))
                throw ContentError(context.file, at, "a call names \"target\", \"component\" and \"call\"");
            if (entry.contains("target") && !entry["target"].is_string())
                throw ContentError(context.file, at + "/target", "expected an object path");
            if (!entry["component"].is_string())
                throw ContentError(context.file, at + "/component", "expected a component type name");
            if (!entry["call"].is_string())
                throw ContentError(context.file, at + "/call", "expected an operation name");
            const std::string path = entry.value("target", ".");
            GameObject* target = findForReference(path, *pending.owner, context);
            if (!target)
                throw ContentError(context.file, at + "/target", "no object at path " + quotedShort(path));
            const std::string typeName = entry["component"].get<std::string>();
            const std::string callName = entry["call"].get<std::string>();
            const ComponentType* type = ComponentRegistry::instance().find(typeName);
            if (!type)
                throw ContentError(context.file, at + "/component",
                                   "unknown component type " + quotedShort(typeName));
            const CallInfo* call = type->call(callName);
            if (!call)
                throw ContentError(context.file, at + "/call",
                                   typeName + " has no operation " + quotedShort(callName));
            Component* component = nullptr;
            for (const auto& c : target->components())
                if (c->typeName() == typeName) component = c.get();
            if (!component)
                throw ContentError(context.file, at + "/target",
                                   "the object " + quotedShort(path) + " has no " + typeName);
            CallArgument argument;
            try {
                if (entry.contains("arg")) argument = readArgument(entry["arg"]);
            } catch (const std::invalid_argument& e) {
                throw ContentError(context.file, at + "/arg", e.what());
            }
            BoundCall bound{component, call, argument};
            if (call->argument == CallArgument::Kind::Object &&
                bound.argument.kind == CallArgument::Kind::String) {
                bound.argument.object = findForReference(bound.argument.s, *pending.owner, context);
                if (!bound.argument.object)
                    throw ContentError(context.file, at + "/arg",
                                       "no object at path " + quotedShort(bound.argument.s));
                bound.argument.kind = CallArgument::Kind::Object;
            }
            if (call->argument != CallArgument::Kind::None && bound.argument.kind != call->argument &&
                !(call->argument == CallArgument::Kind::Float &&
                  bound.argument.kind == CallArgument::Kind::Int))
                throw ContentError(context.file, at + "/arg",
                                   "wrong argument type for " + typeName + "." + callName);
            pending.out->push_back(std::move(bound));
        }
    }
}

void SceneLoader::checkContent(const LoadContext& context) {
    for (const auto& [component, pointer] : context.built) {
        const ComponentType* type = ComponentRegistry::instance().typeOf(*component);
        if (!type) continue;
        for (const ContentCheck& check : type->checks) {
            const std::optional<ContentFault> fault = check(*component);
            if (!fault) continue;
            std::string at = pointer;
            for (const auto& [other, otherPointer] : context.built)
                if (other == fault->where) at = otherPointer;
            if (!fault->field.empty()) at += "/" + fault->field;
            throw ContentError(context.file, at, fault->problem);
        }
    }
}

GameObject* SceneLoader::instantiate(const GameObject& original, GameObject* parent) {
    if (!original.source_) return nullptr;
    LoadContext context;
    context.file = original.sourceFile_;
    context.wholeWorld = true;
    GameObject& copy = buildObject(*static_cast<const json*>(original.source_), "", context,
                                   std::static_pointer_cast<const json>(original.sourceDocument_));
    context.roots.push_back(&copy);
    if (parent) copy.setParent(parent);  // before the references, so that ".." names the new parent
    try {
        resolveReferences(context);
    } catch (...) {
        world_.discard({&copy});
        throw;
    }
    copy.activeSelf_ = original.activeSelf();
    copy.transform.setLocalPosition(original.transform.localPosition());
    copy.transform.setLocalScale(original.transform.localScale());
    world_.commit({&copy});
    return &copy;
}

}  // namespace platform
