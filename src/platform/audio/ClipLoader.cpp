/*
 * Finds sound files in one folder, decodes them by extension, converts them to the mixer's rate
 * and adds them to the mixer. loadAll, loadNext and loadNamed choose the names and pass them to
 * loadOrWarn, which logs a failure and records it in failed_. The latter two skip recorded names,
 * while a direct load ignores that record.
 */
#include "platform/audio/ClipLoader.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/core/Log.h"
#include "platform/storage/FileStore.h"

namespace platform {

ClipLoader::ClipLoader(Mixer& mixer, std::string directory, Conversion convert)
    : mixer_(mixer), directory_(std::move(directory)), convert_(std::move(convert)) {}

std::vector<std::string> ClipLoader::clipFiles() const {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(directory_, ec)) {
        const auto extension = entry.path().extension();
        if (extension == ".wav" || extension == ".ogg") names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void ClipLoader::loadAll() {
    for (const std::string& name : clipFiles()) loadOrWarn(name);
}

bool ClipLoader::loadNext() {
    if (!unloaded_) {
        unloaded_ = clipFiles();
        // Reversed so that pop_back hands out names in ascending order without shifting the rest.
        std::reverse(unloaded_->begin(), unloaded_->end());
    }
    while (!unloaded_->empty()) {
        const std::string name = std::move(unloaded_->back());
        unloaded_->pop_back();
        if (mixer_.findClip(name) || failed_.contains(name)) continue;
        loadOrWarn(name);
        // True even if the clip failed, since false means that no names are left.
        return true;
    }
    return false;
}

int ClipLoader::loadNamed(std::span<const VoiceState> voices, Voices which) {
    int tried = 0;
    for (const VoiceState& v : voices) {
        if (which == Voices::playing && !v.playing) continue;
        if (!v.clip || v.clip->empty() || mixer_.findClip(*v.clip) || failed_.contains(*v.clip)) continue;
        loadOrWarn(*v.clip);
        ++tried;
    }
    return tried;
}

void ClipLoader::loadOrWarn(const std::string& name) {
    std::string error;
    if (load(name, error)) return;
    Log::warning(error);
    failed_.insert(name);
}

bool ClipLoader::load(const std::string& name, std::string& error) {
    const std::string path = directory_ + "/" + name;
    std::string problem;
    std::optional<DecodedSound> sound;
    if (auto bytes = storage::readNamedFile(path, SoundLimits::kMaxFileBytes, problem)) {
        sound = std::filesystem::path(name).extension() == ".ogg" ? decodeOgg(*bytes, problem)
                                                                  : decodeWav(*bytes, problem);
    }
    std::vector<float> samples;
    int channels = 1;
    // When reading or decoding failed, the conversion is skipped and problem keeps the earlier
    // reason.
    if (!sound || !convert_(*sound, mixer_.sampleRate(), samples, channels, problem)) {
        error = path + ": " + problem;
        return false;
    }
    mixer_.addClip(name, std::move(samples), channels);
    return true;
}

}  // namespace platform
