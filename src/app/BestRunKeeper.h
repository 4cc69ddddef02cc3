#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "app/ContentFingerprint.h"
#include "app/RunOptions.h"
#include "app/RunRecorder.h"
#include "platform/storage/FileLock.h"

class GhostRunner;

namespace app {

class GameSession;

// Keeps the player's fastest finish of every story level and of the training (progression/BestRuns): each
// time such a scene loads, it writes the run down from there as a recording of its own ("<scene>.part.json"
// in the best-runs folder, with the state the level started from in its header, so that it replays on its
// own), whatever "Record runs" says. When the runner crosses the finish faster than the kept run, the
// recording and the level's ghost track (GhostRunner) replace the kept ones; a slower finish, a level left
// before its finish and a run too long to keep are discarded at once.
// It sits in front of the game's input like RunRecorder (sink()), and the frame loop tells it each frame's
// step before the frame runs and looks after the frame with afterFrame().
class BestRunKeeper {
  public:
    BestRunKeeper(GameSession& session, platform::InputSink& game, const RunOptions& options);
    ~BestRunKeeper();
    BestRunKeeper(const BestRunKeeper&) = delete;
    BestRunKeeper& operator=(const BestRunKeeper&) = delete;

    platform::InputSink& sink() { return recorder_; }
    void frame(float seconds) { recorder_.frame(seconds); }
    void screen(glm::vec2 size) { recorder_.screen(size); }
    // After each frame (and once before the first): a scene loaded, a level finished, a kept run to watch.
    void afterFrame();
    // What a level card's "Watch best run" does with the kept recording.
    void setWatcher(std::function<void(const std::filesystem::path&)> watch) { watch_ = std::move(watch); }

  private:
    void begin();
    void keep();
    void discard();
    RecordingHeader levelStart(int scene);

    GameSession& session_;
    RunRecorder recorder_;
    const RunOptions& options_;
    ContentFingerprint fingerprint_;
    int loadSeen_ = -1;
    bool startSeen_ = false;  // the run's first scene has loaded
    GhostRunner* ghost_ = nullptr;
    std::string scene_;
    std::uint64_t content_ = 0;
    std::filesystem::path part_;
    // held while part_ is written, so that another game on the data folder leaves it be
    std::optional<platform::storage::FileLock> partHeld_;
    std::function<void(const std::filesystem::path&)> watch_;
};

}  // namespace app
