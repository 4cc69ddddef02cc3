#include "progression/SaveFile.h"

#include "platform/core/Log.h"
#include "progression/Xp_manager.h"

namespace progression {
namespace {

using platform::Log;
namespace storage = platform::storage;

// Anything this large is no save file; it is left alone rather than read whole.
constexpr std::size_t readLimit = 1u << 20;

}  // namespace

SaveFile::SaveFile(std::filesystem::path directory, storage::WriteOptions options, storage::FileSystem& fs)
    : directory_(std::move(directory)), path_(directory_ / fileName), options_(options), fs_(fs) {}

bool SaveFile::exists() const {
    return storage::fileExists(path_);
}

bool SaveFile::save() const {
    return save(Data::fromRegistry());
}

bool SaveFile::save(const Data& data) const {
    if (storage::FileResult made = storage::createDirectories(directory_); !made) {
        Log::info("Save file not written: " + made.error);
        return false;
    }
    if (!keepDamagedFile()) return false;
    if (storage::FileResult written = storage::replaceFile(path_, encode(data), options_, fs_); !written) {
        Log::info("Save file not written: " + written.error);
        return false;
    }
    return true;
}

std::optional<Data> SaveFile::load() const {
    if (!exists()) {
        Log::info("Save file not found in " + path_.string());
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> bytes = storage::readFile(path_, nullptr, readLimit, fs_);
    if (!bytes) return std::nullopt;
    return decode(*bytes);
}

void SaveFile::saveData() const {
    Log::info(std::string("BeforeSave FirstTime : ") + Log::boolText(Xp_manager::firstTime));
    save();
    Log::info(std::string("SAVE FirstTime ") + Log::boolText(Xp_manager::firstTime));
}

void SaveFile::loadData() const {
    if (std::optional<Data> data = load()) data->applyToRegistry();
    Log::info(std::string("LOAD FirstTime ") + Log::boolText(Xp_manager::firstTime));
}

// Makes sure that the file about to be replaced is either a save file that loads or safe in a copy.
bool SaveFile::keepDamagedFile() const {
    if (!exists()) return true;
    std::string error;
    std::optional<std::vector<std::uint8_t>> bytes = storage::readFile(path_, &error, readLimit, fs_);
    if (!bytes) {
        Log::info("Save file not written, the old one is kept as it is: " + error);
        return false;
    }
    std::string damage;
    if (decode(*bytes, &damage)) return true;

    for (int index = 0; index < maxDamagedCopies; ++index) {
        std::filesystem::path copy = damagedCopyPath(index);
        if (storage::fileExists(copy)) {
            if (storage::readFile(copy, nullptr, readLimit, fs_) == bytes) return true;
            continue;
        }
        if (storage::FileResult kept = storage::replaceFile(copy, *bytes, options_, fs_); !kept) {
            Log::info("Save file " + path_.string() + " does not load (" + damage +
                      ") and cannot be copied, so it is not overwritten: " + kept.error);
            return false;
        }
        Log::info("Save file " + path_.string() + " does not load (" + damage + "); kept a copy in " +
                  copy.string());
        return true;
    }
    Log::info("Save file " + path_.string() + " does not load (" + damage + ") and " +
              std::to_string(maxDamagedCopies) +
              " damaged copies are kept already, so it is not overwritten");
    return false;
}

std::filesystem::path SaveFile::damagedCopyPath(int index) const {
    std::string suffix = ".bad";
    if (index > 0) {
        suffix += '.';
        suffix += std::to_string(index);
    }
    std::filesystem::path copy = path_;
    copy += suffix;
    return copy;
}

}  // namespace progression
