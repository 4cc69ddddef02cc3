// Fuzz target for the save file's load path as the menu runs it: the bytes are put at "Data.d" in a data
// directory of their own, read as at a first start and applied to the registry, then saved again. No
// input may crash, leak or trip a sanitizer; a file that loads is applied exactly, one that does not is
// kept aside whole as "Data.d.bad" and never lost; and the save that follows always loads.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/FileStore.h"
#include "progression/Data.h"
#include "progression/Registry.h"
#include "progression/SaveFile.h"
#include "progression/SaveLoadManager.h"
#include "support/FolderRemovedAtExit.h"

namespace {

namespace storage = platform::storage;

const std::filesystem::path& dataDirectory() {
    static const std::filesystem::path directory = [] {
        // in memory where the machine has it: every run writes, renames and syncs a few files
        const std::filesystem::path parent = std::filesystem::is_directory("/dev/shm")
                                                 ? std::filesystem::path("/dev/shm")
                                                 : std::filesystem::temp_directory_path();
        const std::filesystem::path d =
            test::folderRemovedAtExit(parent / ("soulrun-fuzz-" + std::to_string(getpid())));
        storage::setDataDirectory(d);
        return d;
    }();
    return directory;
}

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& dir = dataDirectory();
    const std::vector<std::uint8_t> bytes(data, data + size);
    const std::filesystem::path file = dir / progression::SaveFile::fileName;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        std::filesystem::remove(entry.path(), ec);
    require(storage::replaceFile(file, bytes, {.sync = false}).ok);
    resetRegistryToInitial();
    platform::Log::clear();

    std::string error;
    const std::optional<Data> expected = progression::decode(bytes, &error);
    if (expected)
        require(progression::encode(*expected) == bytes);
    else
        require(!error.empty());

    Gold_manager::awardGold = 5;
    const std::optional<Data> loaded = SaveLoadManager::Load();
    if (loaded) loaded->applyToRegistry();
    require(loaded.has_value() == expected.has_value());
    require(SaveLoadManager::fileRead);
    if (expected) {
        Data now = Data::fromRegistry();
        require(progression::encode(now) == progression::encode([&] {
                    Data applied = *expected;
                    applied.awardGold = 0;
                    applied.awardValue = 0;
                    return applied;
                }()));
        require(Gold_manager::awardGold == 5);
        require(storage::readFile(file) == bytes);
    } else {
        require(!storage::fileExists(file));
        require(storage::readFile(dir / "Data.d.bad") == bytes);
    }

    SaveLoadManager::Save();
    const auto saved = storage::readFile(file);
    require(saved && progression::decode(*saved).has_value());
    return 0;
}
