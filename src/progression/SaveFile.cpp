/*
 * Keeps one save record on disk and hands it back, with a lock file beside it so that processes
 * sharing the folder take turns. A save encodes the record and replaces the file under the lock,
 * while a load clears leftover temporaries, checks what kind of entry is there, reads it and
 * decodes it under the same lock. What cannot be decoded is moved out of the way, which frees the
 * name for the next save. The public methods take the lock themselves; the private helpers that
 * move or remove files rely on load already holding it.
 */
#include "progression/SaveFile.h"

#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "progression/PendingAwards.h"
#include "progression/SaveNotice.h"
#include "progression/Xp_manager.h"

namespace progression {
namespace {

using platform::Log;
namespace storage = platform::storage;

// Anything this large is no save file; it is moved aside unread.
constexpr std::size_t readLimit = 1u << 20;

// The suffix is added to the whole name, so "Data.d" and ".lock" give "Data.d.lock"; replacing the
// extension would give "Data.lock".
std::filesystem::path withSuffix(const std::filesystem::path& path, const std::string& suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

}  // namespace

// path_ is built from the member directory_, because the parameter has been moved from by then.
// This needs directory_ to stay declared before path_ in the class. The file system is held by
// reference and must outlive this object.
SaveFile::SaveFile(std::filesystem::path directory, storage::WriteOptions options, storage::FileSystem& fs)
    : directory_(std::move(directory)), path_(directory_ / fileName), options_(options), fs_(fs) {}

// With makesDirectory_ false, lock() does not create a missing folder, and the cleanup leaves the
// temporaries of the awards and the preferences alone.
SaveFile::SaveFile(std::filesystem::path directory, std::filesystem::path path)
    : directory_(std::move(directory)),
      path_(std::move(path)),
      makesDirectory_(false),
      fs_(storage::FileSystem::posix()) {}

// A bare name such as "my.d" has an empty parent path, so "." stands in for it and the cleanup has
// a folder to look through.
SaveFile SaveFile::atPath(const std::filesystem::path& file) {
    std::filesystem::path directory = file.parent_path();
    return SaveFile(directory.empty() ? std::filesystem::path(".") : directory, file);
}

// An entry of any kind counts, a folder or a FIFO too, so that load gets far enough to report what
// is in the way.
bool SaveFile::exists() const {
    return !storage::entryKind(fs_, path_).empty();
}

std::optional<storage::FileLock> SaveFile::lock(std::string* error) const {
    std::optional<storage::FileLock> held =
        storage::FileLock::acquire(withSuffix(path_, ".lock"), error, fs_);
    if (held || !makesDirectory_) return held;
    std::error_code ec;
    // If the folder is there, the lock failed for another reason, and `*error` keeps the message
    // of that first attempt.
    if (std::filesystem::is_directory(directory_, ec)) return held;
    if (storage::FileResult made = storage::createDirectories(directory_); !made) {
        if (error) *error = made.error;
        return held;
    }
    return storage::FileLock::acquire(withSuffix(path_, ".lock"), error, fs_);
}

bool SaveFile::save() const {
    return save(Data::fromRegistry());
}

bool SaveFile::save(const Data& data) const {
    storage::FileResult written = write(data);
    if (!written)
        SaveNotice::report("Save file not written: " + written.error,
                           "Your progress could not be saved: " + written.error);
    return written.ok;
}

// `held` lives until the function returns, so the replacement is complete before another process
// can take the lock.
storage::FileResult SaveFile::write(const Data& data) const {
    std::string error;
    std::optional<storage::FileLock> held = lock(&error);
    if (!held) return {false, error};
    return storage::replaceFile(path_, encode(data), options_, fs_);
}

std::optional<Data> SaveFile::load(bool* safeToReplace) const {
    if (safeToReplace) *safeToReplace = true;
    // This comes before the lock because lock() makes a missing data folder, and merely looking
    // for a save should not create one.
    if (!exists()) {
        Log::info("Save file not found in " + path_.string());
        return std::nullopt;
    }
    std::string error;
    std::optional<storage::FileLock> held = lock(&error);
    if (!held) {
        // Another process may be in the middle of using the file, and its contents are unknown
        // here, so the caller must not save over it.
        if (safeToReplace) *safeToReplace = false;
        SaveNotice::report("Save file " + path_.string() + " not loaded: " + error,
                           "Your saved progress could not be read (" + error +
                               "), so this run starts afresh and saves nothing over it.");
        return std::nullopt;
    }
    removeLeftoverTemporaries();
    if (std::string kind = storage::entryKind(fs_, path_); kind != "regular file") {
        SaveNotice::report("Save file " + path_.string() + " is a " + kind +
                               ", not a regular file: it is left alone, and progress is neither loaded nor "
                               "saved while it is there",
                           "Your save file " + path_.string() + " is a " + kind +
                               ", not a file. Move it away to keep your progress.");
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> bytes = storage::readFile(path_, &error, readLimit, fs_);
    // decode runs only on bytes that were read, so `error` holds the message of whichever step
    // failed, and moveAside passes it on.
    std::optional<Data> data = bytes ? decode(*bytes, &error) : std::nullopt;
    // The order of the conditions matters: a file that does not load is moved aside even when the
    // caller passed no safeToReplace, and only a failed move makes saving unsafe.
    if (!data && !moveAside(error) && safeToReplace) *safeToReplace = false;
    return data;
}

void SaveFile::saveData() const {
    Log::info(std::string("BeforeSave FirstTime : ") + Log::boolText(Xp_manager::firstTime));
    save();
    Log::info(std::string("SAVE FirstTime ") + Log::boolText(Xp_manager::firstTime));
}

void SaveFile::loadData() const {
    // Without a record the registry stays as it is, and the log line below shows the value it
    // already had.
    if (std::optional<Data> data = load()) data->applyToRegistry();
    Log::info(std::string("LOAD FirstTime ") + Log::boolText(Xp_manager::firstTime));
}

// Call this with the lock held. True means that the damaged file is now under another name and the
// save path is free.
bool SaveFile::moveAside(const std::string& damage) const {
    const storage::KeptAside kept = storage::keepAside(path_, maxDamagedCopies, fs_);
    if (!kept.ok) {
        SaveNotice::report("Save file " + path_.string() + " does not load (" + damage + ") and " +
                               kept.error + "; it is not overwritten",
                           "Your saved progress could not be read, and " + path_.string() +
                               " could not be kept aside. Nothing is saved until it is moved away.");
        return false;
    }
    SaveNotice::report(
        "Save file " + path_.string() + " does not load (" + damage + "); kept it as " + kept.copy.string(),
        "Your saved progress could not be read, so the game starts afresh. The file was kept as " +
            kept.copy.string() + ".");
    return true;
}

// Every writer of these files holds the lock while its temporary file exists, so any found under the lock
// was left by a writer that died before its rename. A save file under another name has a lock of its own,
// which the data folder's other writers do not take.
void SaveFile::removeLeftoverTemporaries() const {
    storage::removeLeftoverTemporaries(directory_, path_.filename().string(), fs_);
    if (!makesDirectory_) return;
    storage::removeLeftoverTemporaries(directory_, PendingAwards::fileName, fs_);
    storage::removeLeftoverTemporaries(directory_, platform::storage::Prefs::fileName, fs_);
}

}  // namespace progression
