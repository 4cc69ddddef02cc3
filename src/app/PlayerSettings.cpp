/*
 * Sets the settings file's path before loading the assist settings, then opens the controls from
 * the same file; each of the two steps logs its own warning if it reports one.
 */
#include "app/PlayerSettings.h"

#include <string>

#include "frontend/AssistPage.h"
#include "platform/core/Log.h"
#include "platform/storage/PlaySettings.h"
#include "player/ControlsStore.h"

namespace app {

void openPlayerSettings(const std::filesystem::path& configFile) {
    platform::PlaySettings::file() = configFile;
    std::string warning;
    AssistPage::load(warning);
    if (!warning.empty()) platform::Log::warning(warning);
    ControlsStore::open(configFile);
    if (!ControlsStore::problem().empty()) platform::Log::warning(ControlsStore::problem());
}

}  // namespace app
