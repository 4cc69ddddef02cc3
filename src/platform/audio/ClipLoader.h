#pragma once
// The clips under content/audio, decoded into a mixer: every one when the sound device opens, and one a
// frame names that is not there yet (a file added since) when it is first asked for. A clip that cannot
// be read or converted is one warning in the log, and not tried again every frame.
#include <functional>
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
    // The clips this frame's voices name that the mixer does not have yet.
    void loadNamed(std::span<const VoiceState> voices);
    // Decodes the file `name` of the folder into the mixer; false with a one-line reason naming the file.
    bool load(const std::string& name, std::string& error);

  private:
    void loadOrWarn(const std::string& name);

    Mixer& mixer_;
    std::string directory_;
    Conversion convert_;
    std::set<std::string, std::less<>> failed_;
};

}  // namespace platform
