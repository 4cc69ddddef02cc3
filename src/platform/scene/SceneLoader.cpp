/*
 * Turns scene JSON into staged objects and hands them to the world in a separate step. stageJson()
 * lays the prefabs into its own copy of the document, checks the render settings, builds objects
 * with their components and children by recursion, then resolves references and runs the content
 * checks. A LoadContext travels through these steps and collects pending references and the JSON
 * pointer of what was built, so that an error can name its place. When a step fails, the objects
 * staged so far are discarded before the error goes on. instantiate() reuses the same building
 * code on the JSON node an object came from.
 */
#include "platform/scene/SceneLoader.h"
#include "platform/core/ShortText.h"

#include <set>

#include "platform/core/SceneGraph.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/FieldReading.h"
#include "platform/scene/JsonFile.h"
#include "platform/scene/PrefabExpansion.h"
#include "platform/scene/ReferenceResolver.h"
#include "platform/scene/RenderSettings.h"

namespace platform {

using nlohmann::json;

namespace {

// Keys an object node may hold; buildObject() refuses others, so a misspelt key fails the load and
// is not silently ignored. "prefab" and "comment" are allowed although buildObject() reads
// neither.
const std::set<std::string>& objectKeys() {
    static const std::set<std::string> keys{"name",      "tag",        "active",   "position", "scale",
                                            "keepAlive", "components", "children", "prefab",   "comment"};
    return keys;
}

// An absent key gives the fallback, while a present key of the wrong shape is an error. The reader
// knows nothing of the file, so its invalid_argument is rethrown with the place added: pointer
// "/objects/3" and key "scale" give "/objects/3/scale".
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

}  // namespace

SceneLoader::SceneLoader(SceneGraph& world, std::filesystem::path contentDirectory)
    : world_(world), contentDirectory_(std::move(contentDirectory)) {}

// Joins relative paths to the content folder and leaves absolute ones alone, so the result does
// not depend on the process's working directory once the content folder is absolute.
std::filesystem::path SceneLoader::resolve(const std::filesystem::path& file) const {
    return file.is_absolute() ? file : contentDirectory_ / file;
}

json SceneLoader::readJson(const std::filesystem::path& file) const {
    return readJsonFile(resolve(file));
}

// A kept root that an earlier scene already made (data assets such as the leaderboards) is made once per
// process: the scene's references name the kept one, so its changes during play outlive the scenes.
bool SceneLoader::keptAlready(const json& node) const {
    // A malformed node answers false here, so that it goes on to buildObject(), which reports the
    // fault with its pointer.
    if (!node.is_object() || !node.contains("name") || !node["name"].is_string()) return false;
    if (!node.contains("keepAlive") || node["keepAlive"] != true) return false;
    const std::string& name = node["name"].get_ref<const std::string&>();
    // Only roots are compared, and by name, so two different kept roots must not share one: the
    // later scene's object would be skipped in favour of the first.
    for (const GameObject* root : world_.roots())
        if (root->keepAlive && root->name == name) return true;
    return false;
}

SceneLoader::Staged SceneLoader::stage(const std::filesystem::path& file) {
    json document = readJson(file);
    return stageJson(document, resolve(file).string());
}

// Works on a shared copy because expansion rewrites the nodes and the built objects keep pointers
// into them. The document must not change once building has begun, or those pointers would dangle.
SceneLoader::Staged SceneLoader::stageJson(const json& source, const std::string& file) {
    auto document = std::make_shared<json>(source);
    if (!document->is_object() || !document->contains("objects") || !(*document)["objects"].is_array())
        throw ContentError(file, "", "a scene file is an object with an \"objects\" array");
    json& objects = (*document)["objects"];
    PrefabExpansion expansion(contentDirectory_ / "prefabs");
    for (std::size_t i = 0; i < objects.size(); ++i)
        expansion.expandRoot(objects[i], file, "/objects/" + std::to_string(i));

    // Runs before an object is built, so a bad setting can throw here with nothing to discard.
    applyRenderSettings(*document, file, false);

    LoadContext context;
    context.file = file;
    Staged staged;
    staged.document = document;
    staged.file = file;
    try {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            // A skipped root still uses up its index, so pointers keep matching the array: with
            // objects[0] kept already, the next root is "/objects/1".
            if (keptAlready(objects[i])) continue;
            GameObject& root = buildObject(objects[i], "/objects/" + std::to_string(i), context, document);
            // Only finished roots enter this list. The resolver searches it for absolute paths,
            // and the handlers below discard it on failure.
            context.roots.push_back(&root);
            staged.roots.push_back(&root);
        }
        // References come before the checks, because a check may look at the objects a component
        // refers to.
        ReferenceResolver(world_, context).resolveAll();
        checkContent(context);
    } catch (const UnresolvedPath& e) {
        world_.discard(context.roots);
        // Pointers in the error count through the expanded document; locate() turns them into the
        // file and pointer where the text was written. The reference and the object lacking the
        // child can come from different files.
        const SourcePlace reference = expansion.locate(e.pointer(), file);
        const SourcePlace holder = expansion.locate(e.missing.objectPointer, file);
        if (holder.file == reference.file) throw ContentError(reference.file, reference.pointer, e.problem());
        // the reference is where it always was; the object that should hold the child comes from a prefab
        throw ContentError(holder.file, holder.pointer,
                           "no child " + quotedShort(e.missing.name) + ", which " + reference.file + " at " +
                               reference.pointer + " names (" + e.problem() + ")");
    } catch (const ContentError& e) {
        world_.discard(context.roots);
        // An error that already names another file is passed on as it is. The others carry a
        // pointer into the expanded document and are translated first.
        if (e.file() != file) throw;
        const SourcePlace origin = expansion.locate(e.pointer(), file);
        throw ContentError(origin.file, origin.pointer, e.problem());
    } catch (...) {
        world_.discard(context.roots);
        throw;
    }
    return staged;
}

// Render settings go in before the objects are committed, so components that begin to run see the
// new scene's fog and light and not the previous scene's.
void SceneLoader::commit(const Staged& staged) {
    applyRenderSettings(*staged.document, staged.file, true);
    world_.commit(staged.roots);
}

void SceneLoader::discard(Staged& staged) {
    world_.discard(staged.roots);
    // Cleared so that the caller is not left with pointers to discarded objects, and a second
    // discard has an empty list.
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
    // Back to the defaults first: a key the scene leaves out must not keep the value of the scene
    // before.
    if (store) RenderSettings::reset();
    if (!document.contains("renderSettings")) return;
    const json& r = document["renderSettings"];
    if (!r.is_object()) throw ContentError(file, "/renderSettings", "expected an object");
    const auto read = [&](const char* key, auto& value) {
        if (!r.contains(key)) return;
        try {
            // Parses into a copy, which gives readValue() the setting's type and keeps the live
            // value untouched during the check or when parsing throws.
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

// Stages one object, then its components, then its children by recursion. The document is passed
// along only so that each object can share ownership of it.
GameObject& SceneLoader::buildObject(const json& node, const std::string& pointer, LoadContext& context,
                                     const std::shared_ptr<const json>& document) {
    const std::string& file = context.file;
    if (!node.is_object()) throw ContentError(file, pointer, "expected an object");
    // Keys and name are checked before the object is staged, so these errors leave nothing of this
    // node to clean up. The key is escaped because a "/" in it would read as a further step of the
    // pointer.
    for (auto& [key, value] : node.items())
        if (!objectKeys().count(key))
            throw ContentError(file, pointer + "/" + escapePointerToken(key), "unknown object key");
    if (!node.contains("name") || !node["name"].is_string())
        throw ContentError(file, pointer + "/name", "every object needs a name (a string)");

    GameObject& object = world_.stageObject(node["name"].get<std::string>());
    context.objects[&object] = pointer;
    // source_ is a bare pointer into the document; sourceDocument_ keeps that document alive as
    // long as the object needs it. instantiate() relies on both, and on the file name for its
    // errors.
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
                // The child is attached only after it has been built completely, which the handler
                // below depends on.
                child.setParent(&object);
            }
        }
    } catch (...) {
        // An object still being built has no parent, so each level of the recursion discards its
        // own object as the error passes. Roots finished earlier are left to stageJson().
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
    // Ownership moves to the object before the fields are read, so setters run on an attached
    // component and a failing field leaves no loose one behind. The reference c is used from here
    // on, as the unique_ptr has been moved from.
    object.attach(std::move(component));
    context.built.emplace_back(&c, pointer);
    // nlohmann::json keeps object keys sorted, so fields are set in key order and not in file
    // order: "height" is set before "width" however the file lists them. Setters must not count on
    // the written order.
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
            // The context goes along because a reference or call can't be resolved yet: its target
            // may be an object built later.
            readField(*field, c, value, context, at);
        } catch (const std::invalid_argument& e) {
            throw ContentError(file, at, std::string("wrong value type: ") + e.what());
        }
    }
}

// Stops at the first fault. The pointer starts as that of the checked component and moves to
// another one of this load if the fault blames it; a field name is then added, so
// "/objects/4/components/1" and "levels" give "/objects/4/components/1/levels".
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

// Builds from the JSON node, not from the original's current fields, so values changed during play
// are not copied except those set at the end. An object that has no JSON source gives nullptr. The
// type checks are not run again for the copy.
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
        ReferenceResolver(world_, context).resolveAll();
    } catch (...) {
        world_.discard({&copy});
        throw;
    }
    // The copied root takes the original's present active flag, position and scale in place of
    // those in the JSON; its children keep the JSON's. This comes before commit, so the copy first
    // runs in its final state.
    copy.activeSelf_ = original.activeSelf();
    copy.transform.setLocalPosition(original.transform.localPosition());
    copy.transform.setLocalScale(original.transform.localScale());
    world_.commit({&copy});
    return &copy;
}

}  // namespace platform
