/*
 * Loads the advertising key and the privacy policy address from a JSON file. readAdSettings()
 * fetches the bytes, parseAdSettings() parses them, and problemIn() checks the document while
 * filling in the settings. A file counts as a whole: one bad entry returns the defaults for both
 * values, plus one line of error text.
 */
#include "platform/ads/AdSettings.h"

#include <cctype>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/ShortText.h"
#include "platform/storage/FileStore.h"

namespace platform {

AdSettings& AdSettings::current() {
    static AdSettings settings;
    return settings;
}

bool AdSettings::isAppKey(std::string_view key) {
    if (key.size() != 48) return false;
    // The cast matters: std::isxdigit is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    for (char c : key)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::filesystem::path defaultConfigDirectory(const char* xdgConfigHome, const char* home) {
    return storage::xdgFolder(xdgConfigHome, home, ".config");
}

std::filesystem::path defaultConfigDirectory() {
    return defaultConfigDirectory(std::getenv("XDG_CONFIG_HOME"), storage::homeDirectory());
}

namespace {

// Checks the document; an empty result means it is good.
std::string problemIn(const nlohmann::json& document, AdSettings& out) {
    if (!document.is_object())
        return "expected an object like {\"adAppKey\": \"...\", \"privacyPolicyUrl\": \"...\"}";
    // All types are checked before any value is read, so the get<std::string>() calls below cannot
    // throw on a number or a list. An unknown key is an error too, which brings a misspelt setting
    // to light.
    for (const auto& [key, value] : document.items()) {
        if (PlaySettings::isKey(key) || key == "controls") continue;  // read by their own readers
        if (key != "adAppKey" && key != "privacyPolicyUrl") return "unknown setting " + quotedShort(key);
        if (!value.is_string()) return "/" + key + ": expected a string";
    }
    if (document.contains("adAppKey")) {
        const std::string key = document["adAppKey"].get<std::string>();
        if (!AdSettings::isAppKey(key)) return "/adAppKey: expected 48 hexadecimal digits";
        out.appKey = key;
    }
    if (document.contains("privacyPolicyUrl")) {
        const std::string url = document["privacyPolicyUrl"].get<std::string>();
        if (!Application::isWebAddress(url))
            return "/privacyPolicyUrl: expected an http:// or https:// address";
        out.privacyPolicyUrl = url;
    }
    return {};
}

}  // namespace

AdSettings parseAdSettings(std::string_view text, const std::string& name, std::string& error) {
    error.clear();
    // The false turns exceptions off; a syntax error comes back as a discarded value instead.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = name + ": not valid JSON; using the default settings";
        return {};
    }
    AdSettings settings;
    // problemIn() may have stored a good key before it met a bad address, so on a problem the
    // half-filled settings are dropped and fresh defaults returned.
    if (std::string problem = problemIn(document, settings); !problem.empty()) {
        error = name + ": " + problem + "; using the default settings";
        return {};
    }
    return settings;
}

AdSettings readAdSettings(const std::filesystem::path& file, std::string& error) {
    error.clear();
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing.
    if (!std::filesystem::exists(file, ec)) return {};
    const std::string name = file.string();
    std::string problem;
    // A FIFO or a device is refused unopened: reading one would hang every command.
    const auto bytes = storage::readNamedFile(file, kMaxSettingsFileBytes, problem);
    if (!bytes) {
        error = name + ": " + problem + "; using the default settings";
        return {};
    }
    // The view borrows from bytes, which lives until the call returns; the result holds its own
    // strings.
    return parseAdSettings(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                           name, error);
}

}  // namespace platform
