/*
 * Settles on one content folder and stores its absolute path in
 * platform::ContentDirectory::path(), but only once scenes/index.json is found there; a failed
 * choice leaves that path as it was.
 */
#include "app/ContentFolder.h"

#include <system_error>

#include "platform/core/ContentDirectory.h"

namespace app {

namespace fs = std::filesystem;

namespace {

bool holdsSceneList(const fs::path& folder, std::string& error) {
    const fs::path index = folder / "scenes" / "index.json";
    std::error_code status;
    if (fs::is_regular_file(index, status)) return true;
    // Looks at the link itself, so a symlink to a missing target reads "not a regular file" rather
    // than "not found".
    const bool exists = fs::exists(fs::symlink_status(index, status));
    error =
        index.string() + (exists ? ": not a regular file" : ": not found") +
        "; the game's content is missing or damaged (reinstall it, or give its folder with --content-dir)";
    return false;
}

}  // namespace

bool chooseContentFolder(const fs::path& given, const fs::path& installed, std::string& error) {
    fs::path folder = given;
    if (folder.empty()) folder = platform::ContentDirectory::buildTree();
    if (folder.empty()) folder = installed;
    // A folder that fails here ends the choice; the later candidates are not tried.
    if (!holdsSceneList(folder, error)) return false;
    std::error_code absolute;
    platform::ContentDirectory::path() = fs::absolute(folder, absolute).lexically_normal();
    return true;
}

fs::path installedContent(const char* argv0, const fs::path& fromProgram) {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) program = fs::absolute(argv0, error);
    // /usr/games/soulrun with "../share/games/soulrun" gives /usr/share/games/soulrun; the ".." is
    // folded in the text, without touching the disk.
    return (program.parent_path() / fromProgram).lexically_normal();
}

}  // namespace app
