#include "platform/scene/SceneLoader.h"

#include <fstream>
#include <set>
#include <sstream>

#include "platform/core/World.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ContentError.h"

namespace platform {

using nlohmann::json;

namespace detail {

void addPendingReference(LoadContext& context, PendingReference reference) {
    context.references.push_back(std::move(reference));
}

void readCalls(std::vector<BoundCall>& out, Component& owner, const json& j, LoadContext& context,
               const std::string& pointer) {
    if (!j.is_array()) throw std::invalid_argument("expected an array of calls");
    context.calls.push_back(PendingCalls{&out, &owner, j, pointer});
}

}  // namespace detail

namespace {

std::string escapePointerToken(const std::string& token) {
    std::string out;
    for (char ch : token) {
        if (ch == '~')
            out += "~0";
        else if (ch == '/')
            out += "~1";
        else
            out += ch;
    }
    return out;
}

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
        a.i = j.get<int>();
        a.f = static_cast<float>(a.i);
    } else if (j.is_number()) {
        a.kind = CallArgument::Kind::Float;
        a.f = j.get<float>();
    } else if (j.is_string()) {
        a.kind = CallArgument::Kind::String;
        a.s = j.get<std::string>();
    }
    return a;
}

}  // namespace

SceneLoader::SceneLoader(World& world, std::filesystem::path contentDirectory)
    : world_(world), contentDirectory_(std::move(contentDirectory)) {}

std::filesystem::path SceneLoader::resolve(const std::filesystem::path& file) const {
    return file.is_absolute() ? file : contentDirectory_ / file;
}

json SceneLoader::readJson(const std::filesystem::path& file) const {
    const std::filesystem::path full = resolve(file);
    std::ifstream in(full, std::ios::binary);
    if (!in) throw ContentError(full.string(), "", "cannot open the file");
    std::stringstream buffer;
    buffer << in.rdbuf();
    try {
        return json::parse(buffer.str());
    } catch (const json::parse_error& e) {
        std::string what = e.what();
        const std::size_t colon = what.find("] ");
        throw ContentError(full.string(), "",
                           "invalid JSON: " + (colon == std::string::npos ? what : what.substr(colon + 2)));
    }
}

void SceneLoader::expandPrefabs(json& node, const std::string& file, const std::string& pointer,
                                int depth) const {
    if (!node.is_object()) throw ContentError(file, pointer, "expected an object");
    if (node.contains("prefab")) {
        if (depth > 16) throw ContentError(file, pointer + "/prefab", "prefabs nest too deep (a cycle?)");
        if (!node["prefab"].is_string())
            throw ContentError(file, pointer + "/prefab", "expected a file name");
        const std::string prefabFile = node["prefab"].get<std::string>();
        json base;
        try {
            base = readJson(std::filesystem::path("prefabs") / prefabFile);
        } catch (const ContentError& e) {
            throw ContentError(file, pointer + "/prefab",
                               std::string("the prefab cannot be read: ") + e.what());
        }
        expandPrefabs(base, resolve(std::filesystem::path("prefabs") / prefabFile).string(), "", depth + 1);
        for (auto& [key, value] : node.items()) {
            if (key == "prefab") continue;
            if (key == "components" && value.is_array() && base.contains("components")) {
                // components of the instance patch the prefab's components of the same type
                for (const json& patch : value) {
                    bool merged = false;
                    for (json& existing : base["components"])
                        if (patch.is_object() && existing.value("type", "") == patch.value("type", "")) {
                            existing.update(patch);
                            merged = true;
                            break;
                        }
                    if (!merged) base["components"].push_back(patch);
                }
            } else if (key == "children" && value.is_array() && base.contains("children")) {
                for (const json& child : value) base["children"].push_back(child);
            } else {
                base[key] = value;
            }
        }
        node = std::move(base);
    }
    if (node.contains("children")) {
        json& children = node["children"];
        if (!children.is_array())
            throw ContentError(file, pointer + "/children", "expected an array of objects");
        for (std::size_t i = 0; i < children.size(); ++i)
            expandPrefabs(children[i], file, pointer + "/children/" + std::to_string(i), depth);
    }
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
    for (std::size_t i = 0; i < objects.size(); ++i)
        expandPrefabs(objects[i], file, "/objects/" + std::to_string(i), 0);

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
    } catch (...) {
        world_.discard(context.roots);
        throw;
    }
    return staged;
}

void SceneLoader::commit(const Staged& staged) {
    applyRenderSettings(*staged.document, staged.file);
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

void SceneLoader::applyRenderSettings(const json& document, const std::string& file) {
    RenderSettings::reset();
    if (!document.contains("renderSettings")) return;
    const json& r = document["renderSettings"];
    const std::string at = "/renderSettings";
    try {
        if (r.contains("fog")) detail::readValue(RenderSettings::fog, r["fog"]);
        if (r.contains("fogColor")) detail::readValue(RenderSettings::fogColor, r["fogColor"]);
        if (r.contains("fogStartDistance"))
            detail::readValue(RenderSettings::fogStartDistance, r["fogStartDistance"]);
        if (r.contains("fogEndDistance"))
            detail::readValue(RenderSettings::fogEndDistance, r["fogEndDistance"]);
        if (r.contains("ambientLight")) detail::readValue(RenderSettings::ambientLight, r["ambientLight"]);
        if (r.contains("lightDirection"))
            detail::readValue(RenderSettings::lightDirection, r["lightDirection"]);
    } catch (const std::invalid_argument& e) {
        throw ContentError(file, at, e.what());
    }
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
    object.sourceDocument = document;
    object.source = &node;
    object.sourceFile = file;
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
        object.transform.localPosition = readVec3(node, "position", glm::vec3{0.0f}, file, pointer);
        object.transform.localScale = readVec3(node, "scale", glm::vec3{1.0f}, file, pointer);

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
    if (!type) throw ContentError(file, pointer + "/type", "unknown component type \"" + typeName + "\"");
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
        const FieldInfo* field = type->field(key);
        if (!field) throw ContentError(file, at, "unknown field \"" + key + "\" of " + typeName);
        try {
            field->read(c, value, context, at);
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

void SceneLoader::resolveReferences(LoadContext& context) {
    for (PendingReference& r : context.references) {
        GameObject* target = findForReference(r.path, *r.owner, context);
        if (!target) throw ContentError(context.file, r.pointer, "no object at path \"" + r.path + "\"");
        if (!r.assign(target))
            throw ContentError(context.file, r.pointer,
                               "the object \"" + r.path + "\" lacks the component this field needs");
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
                throw ContentError(context.file, at + "/target", "no object at path \"" + path + "\"");
            const std::string typeName = entry["component"].get<std::string>();
            const std::string callName = entry["call"].get<std::string>();
            const ComponentType* type = ComponentRegistry::instance().find(typeName);
            if (!type)
                throw ContentError(context.file, at + "/component",
                                   "unknown component type \"" + typeName + "\"");
            const CallInfo* call = type->call(callName);
            if (!call)
                throw ContentError(context.file, at + "/call",
                                   typeName + " has no operation \"" + callName + "\"");
            Component* component = nullptr;
            for (const auto& c : target->components())
                if (c->typeName() == typeName) component = c.get();
            if (!component)
                throw ContentError(context.file, at + "/target",
                                   "the object \"" + path + "\" has no " + typeName);
            BoundCall bound{component, call,
                            entry.contains("arg") ? readArgument(entry["arg"]) : CallArgument{}};
            if (call->argument == CallArgument::Kind::Object &&
                bound.argument.kind == CallArgument::Kind::String) {
                bound.argument.object = findForReference(bound.argument.s, *pending.owner, context);
                if (!bound.argument.object)
                    throw ContentError(context.file, at + "/arg",
                                       "no object at path \"" + bound.argument.s + "\"");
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
    if (!original.source) return nullptr;
    LoadContext context;
    context.file = original.sourceFile;
    context.wholeWorld = true;
    GameObject& copy = buildObject(*original.source, "", context, original.sourceDocument);
    context.roots.push_back(&copy);
    if (parent) copy.setParent(parent);  // before the references, so that ".." names the new parent
    try {
        resolveReferences(context);
    } catch (...) {
        world_.discard({&copy});
        throw;
    }
    copy.activeSelf_ = original.activeSelf();
    copy.transform.localPosition = original.transform.localPosition;
    copy.transform.localScale = original.transform.localScale;
    world_.commit({&copy});
    return &copy;
}

}  // namespace platform
