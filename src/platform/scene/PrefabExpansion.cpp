/*
 * Expands a tree of JSON objects in place by recursion: each node is checked, its origin noted
 * and, where it names a prefab, that file is read, expanded in turn and overlaid with the node's
 * keys. Two pointers travel down together, one into the file at hand and one into the expanded
 * document; they part where a prefab begins or where its children push the instance's back.
 * Origins and the object count build up across calls to expandRoot, so locate answers for whatever
 * was expanded before it is called.
 */
#include "platform/scene/PrefabExpansion.h"

#include "platform/scene/ContentError.h"
#include "platform/scene/JsonFile.h"
#include "platform/storage/FileStore.h"

namespace platform {

using nlohmann::json;

namespace {

void checkComponentShapes(const json& node, const std::string& file, const std::string& pointer) {
    if (!node.contains("components")) return;
    const json& components = node["components"];
    if (!components.is_array()) throw ContentError(file, pointer + "/components", "expected an array");
    for (std::size_t i = 0; i < components.size(); ++i) {
        const std::string at = pointer + "/components/" + std::to_string(i);
        // An instance's entries need a type as well, since patchComponents pairs them with the
        // prefab's components by it.
        if (!components[i].is_object() || !components[i].contains("type"))
            throw ContentError(file, at, "a component is an object with a \"type\"");
        if (!components[i]["type"].is_string())
            throw ContentError(file, at + "/type", "expected a type name");
    }
}

// A prefab is named relative to the prefabs folder and stays inside it.
bool insidePrefabs(const std::filesystem::path& name) {
    // An empty name would leave the prefabs folder itself as the path to read.
    if (name.empty() || name.is_absolute()) return false;
    for (const auto& part : name)
        if (part == "..") return false;
    return true;
}

}  // namespace

void PrefabExpansion::expandRoot(json& object, const std::string& file, const std::string& pointer) {
    // At the root both pointers are the same and both depths start at 0.
    expand(object, Place{file, pointer, pointer});
}

SourcePlace PrefabExpansion::locate(const std::string& expanded, const std::string& file) const {
    std::string prefix = expanded;
    // Cuts one token at a time off the end until a noted part is met, then puts the cut tail back.
    // If "/objects/2" is noted as "" in a prefab file, "/objects/2/size/0" becomes "/size/0"
    // there. The pointer must be empty or start with "/", so that the cutting ends at the empty
    // prefix.
    for (;;) {
        if (auto it = origins_.find(prefix); it != origins_.end())
            return {it->second.file, it->second.pointer + expanded.substr(prefix.size())};
        if (prefix.empty()) return {file, expanded};
        prefix.resize(prefix.rfind('/'));
    }
}

void PrefabExpansion::checkShape(const json& node, const Place& at) {
    if (!node.is_object()) throw ContentError(at.file, at.pointer, "expected an object");
    if (at.objectDepth > kMaxObjectDepth)
        throw ContentError(at.file, at.pointer,
                           "children nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    // The count runs on over all roots, and an instance counts once for itself and once more for
    // its prefab's root.
    if (++objects_ > kMaxObjects)
        throw ContentError(at.file, at.pointer,
                           "more than " + std::to_string(kMaxObjects) + " objects in one scene");
    if (node.contains("children") && !node["children"].is_array())
        throw ContentError(at.file, at.pointer + "/children", "expected an array of objects");
    checkComponentShapes(node, at.file, at.pointer);
}

void PrefabExpansion::expand(json& node, const Place& at) {
    checkShape(node, at);
    // For an instance, the nested expand of its prefab overwrites this entry with the prefab file;
    // layOver then notes the instance's own keys one by one.
    origins_[at.expanded] = {at.file, at.pointer};
    if (!node.contains("prefab")) {
        expandChildren(node, at, 0);
        return;
    }
    json prefab = readPrefab(node, at);
    // Place keeps the file name by reference, so this string has to outlive the expansion below.
    // readPrefab has already made sure that the name is a string.
    const std::string prefabFile = (prefabsFolder_ / node["prefab"].get<std::string>()).string();
    expand(prefab, Place{prefabFile, "", at.expanded, at.prefabDepth + 1, at.objectDepth});
    // the instance's own children come after the prefab's
    expandChildren(node, at, prefab.contains("children") ? prefab["children"].size() : 0);
    // The node's children must be expanded by now, because layOver copies them as they stand.
    layOver(prefab, node, at);
    node = std::move(prefab);
}

void PrefabExpansion::expandChildren(json& node, const Place& at, std::size_t firstExpanded) {
    if (!node.contains("children")) return;
    json& children = node["children"];
    // If the prefab has two children, the instance's child 0 keeps "/children/0" as its source but
    // expands to "/children/2", the index it gets when layOver appends it.
    for (std::size_t i = 0; i < children.size(); ++i)
        expand(children[i], Place{at.file, at.pointer + "/children/" + std::to_string(i),
                                  at.expanded + "/children/" + std::to_string(firstExpanded + i),
                                  at.prefabDepth, at.objectDepth + 1});
}

json PrefabExpansion::readPrefab(const json& node, const Place& at) const {
    const std::string pointer = at.pointer + "/prefab";
    // The depth passes down to children too, so a prefab that contains itself, directly or through
    // a child, ends here after 16 levels.
    if (at.prefabDepth >= kMaxPrefabDepth)
        throw ContentError(at.file, pointer, "prefabs nest too deep (a cycle?)");
    if (!node["prefab"].is_string()) throw ContentError(at.file, pointer, "expected a file name");
    const std::filesystem::path name = node["prefab"].get<std::string>();
    if (!insidePrefabs(name))
        throw ContentError(at.file, pointer, "a prefab is named inside the prefabs folder");
    const std::filesystem::path path = prefabsFolder_ / name;
    std::string error;
    const auto bytes = storage::readFile(path, &error, JsonLimits{}.maxBytes);
    // An unreadable file is reported at the instance's "prefab" key, while a syntax error from
    // parseJson names the prefab file itself.
    if (!bytes) throw ContentError(at.file, pointer, "the prefab cannot be read: " + error);
    return parseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                     path.string());
}

void PrefabExpansion::layOver(json& prefab, const json& instance, const Place& at) {
    for (const auto& [key, value] : instance.items()) {
        const std::string token = "/" + escapePointerToken(key);
        if (key == "prefab") continue;
        if (key == "components" && prefab.contains("components")) {
            patchComponents(prefab["components"], value, at.pointer + token, at.expanded + token, at.file);
        } else if (key == "children" && prefab.contains("children")) {
            for (const json& child : value) prefab["children"].push_back(child);
        } else {
            // The value is taken whole. "components" and "children" land here as well when the
            // prefab has none.
            prefab[key] = value;
            origins_[at.expanded + token] = {at.file, at.pointer + token};
        }
    }
}

void PrefabExpansion::patchComponents(json& components, const json& patches, const std::string& from,
                                      const std::string& to, const std::string& file) {
    for (std::size_t j = 0; j < patches.size(); ++j) {
        const json& patch = patches[j];
        const std::string patchAt = from + "/" + std::to_string(j);
        std::size_t target = components.size();
        // Finds the first component of the patch's type; the size stands for none. The array grows
        // as patches are added, so a second patch of a new type changes the one just added.
        for (std::size_t i = 0; i < components.size() && target == components.size(); ++i)
            if (components[i]["type"] == patch["type"]) target = i;
        const std::string targetAt = to + "/" + std::to_string(target);
        if (target == components.size()) {
            components.push_back(patch);
            origins_[targetAt] = {file, patchAt};
            continue;
        }
        // A field's value is replaced whole, not merged. Each patched field gets its own origin,
        // so that untouched fields still lead to the prefab.
        for (const auto& [field, fieldValue] : patch.items()) {
            components[target][field] = fieldValue;
            origins_[targetAt + "/" + escapePointerToken(field)] = {
                file, patchAt + "/" + escapePointerToken(field)};
        }
    }
}

}  // namespace platform
