#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
template <class T>
class Schema;
class AudioSource;
}  // namespace platform

class LevelController;
class ZuzuzeController;

// The arena music follows the difficulty: at each level rise it fades out, switches to the new level's
// clip and fades back in; while the runner is dead it keeps the music faded out.
class ChangeMusic : public platform::Component {
  public:
    static void describe(platform::Schema<ChangeMusic>& s);

    void start() override;
    void update() override;

    platform::Routine muteMusic();
    platform::Routine UnmuteMusic();

  private:
    platform::AudioSource* music = nullptr;

  public:
    LevelController* lvlCtrl = nullptr;

  private:
    bool changeLevel = false;

  public:
    std::vector<platform::AudioSource*> clips;
    ZuzuzeController* player = nullptr;

  private:
    int a = 0;
    int b = 0;
    int c = 0;
    // Stopping every running fade of one kind: each fade remembers the count it started under and ends at
    // its next step once the count has moved on.
    std::uint32_t fadeOutRun_ = 0;
    std::uint32_t fadeInRun_ = 0;
};
