#include "platform/audio/ClipLoader.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "platform/core/Log.h"
#include "platform/storage/FileStore.h"

namespace platform {

ClipLoader::ClipLoader(Mixer& mixer, std::string directory, Conversion convert)
    : mixer_(mixer), directory_(std::move(directory)), convert_(std::move(convert)) {}

void ClipLoader::loadAll() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(directory_, ec)) {
        const auto extension = entry.path().extension();
        if (extension == ".wav" || extension == ".ogg") loadOrWarn(entry.path().filename().string());
    }
}

void ClipLoader::loadNamed(std::span<const VoiceState> voices) {
    for (const VoiceState& v : voices) {
        if (!v.clip || v.clip->empty() || mixer_.findClip(*v.clip) || failed_.contains(*v.clip)) continue;
        loadOrWarn(*v.clip);
    }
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
    if (!sound || !convert_(*sound, mixer_.sampleRate(), samples, channels, problem)) {
        error = path + ": " + problem;
        return false;
    }
    mixer_.addClip(name, std::move(samples), channels);
    return true;
}

}  // namespace platform
