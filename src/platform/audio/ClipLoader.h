#pragma once
// The clips under content/audio, decoded into a mixer: every one when the sound device opens (or, where the
// first frame must not wait for them, one at a time over the first frames), and one a frame names that is
// not there yet (a file added since) when it is first asked for. A clip that cannot be read or converted is
// one warning in the log, and not tried again every frame.
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundDecoder.h"
#include "platform/audio/Voice.h"

namespace platform {

class ClipLoader {
  public:
    // A decoded sound as the mixer's samples at `rate` (interleaved, `channels` of them, one or two);
    // false with what is wrong. Each device converts its own way.
    using Conversion = std::function<bool(const DecodedSound& sound, int rate, std::vector<float>& samples,
                                          int& channels, std::string& problem)>;

    ClipLoader(Mixer& mixer, std::string directory, Conversion convert);

    // Every .wav and .ogg file of the folder.
    void loadAll();
    // The next of them, by name, that the mixer does not have yet; false once none is left. The folder is
    // read at the first call.
    bool loadNext();
    // The clips this frame's voices name that the mixer does not have yet, or only those of the voices
    // that are playing; how many were tried.
    enum class Voices { all, playing };
    int loadNamed(std::span<const VoiceState> voices, Voices which = Voices::all);
    // Decodes the file `name` of the folder into the mixer; false with a one-line reason naming the file.
    bool load(const std::string& name, std::string& error);

  private:
    std::vector<std::string> clipFiles() const;
    void loadOrWarn(const std::string& name);

    Mixer& mixer_;
    std::string directory_;
    Conversion convert_;
    std::set<std::string, std::less<>> failed_;
    std::optional<std::vector<std::string>> unloaded_;  // loadNext's, the last name first
};

}  // namespace platform
