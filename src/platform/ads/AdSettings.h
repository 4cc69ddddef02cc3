#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/PlaySettings.h"

namespace platform {

// The two settings that do not come with the scenes: the advertising application key and the address of
// the ad service's privacy policy. They are read from "config.json" in the configuration folder
// ($XDG_CONFIG_HOME/soulrun, else ~/.config/soulrun), command-line flags override them, and without
// either the defaults below hold.
struct AdSettings {
    static constexpr const char* defaultAppKey = "f4cfc4d7814d16e348946979f30664635fafd28fe11e69e6";
    static constexpr const char* defaultPrivacyPolicyUrl = "https://ads.soulrun-game.net/privacy-policy";

    std::string appKey = defaultAppKey;
    std::string privacyPolicyUrl = defaultPrivacyPolicyUrl;

    // The settings the game runs with.
    static AdSettings& current();

    // A key is 48 hexadecimal digits, as the ad service issues them.
    static bool isAppKey(std::string_view key);
};

std::filesystem::path defaultConfigDirectory(const char* xdgConfigHome, const char* home);
std::filesystem::path defaultConfigDirectory();

// Reads a settings file. A missing file gives the defaults and no error; a malformed one gives the
// defaults and one line naming the file and what is wrong in `error`.
// A FIFO, a device, a folder or a file over kMaxSettingsFileBytes is refused unread, as malformed.
AdSettings readAdSettings(const std::filesystem::path& file, std::string& error);

inline constexpr std::size_t kMaxSettingsFileBytes = kMaxConfigFileBytes;

// The same checks for a settings text already read; `name` names it in the error.
AdSettings parseAdSettings(std::string_view text, const std::string& name, std::string& error);

}  // namespace platform
