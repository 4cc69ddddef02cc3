#include "app/BestRunKeeper.h"

#include <climits>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "app/AppInfo.h"
#include "app/GameSession.h"
#include "app/RecordedStart.h"
#include "levels/GhostRunner.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/Prefs.h"
#include "progression/BestRuns.h"
#include "progression/Data.h"
#include "progression/Gold_manager.h"
#include "progression/PendingAwards.h"
#include "progression/SaveFile.h"
#include "progression/Xp_manager.h"

namespace app {

namespace storage = platform::storage;

BestRunKeeper::BestRunKeeper(GameSession& session, platform::InputSink& game, const RunOptions& options)
    : session_(session),
      recorder_(game),
      options_(options),
      fingerprint_(platform::ContentDirectory::path()) {}

BestRunKeeper::~BestRunKeeper() {
    discard();
}

void BestRunKeeper::afterFrame() {
    if (session_.scenes().loadCount() != loadSeen_) {
        loadSeen_ = session_.scenes().loadCount();
        discard();
        begin();
        startSeen_ = true;
    }
    if (ghost_ && recorder_.recording() && ghost_->finished()) keep();
    if (const std::optional<std::string> scene = BestRuns::takeWatchRequest(); scene && watch_)
        watch_(BestRuns::recordingFile(*scene));
}

// A level started in the middle of a run starts from the registry in memory, which the save file on the
// disk may not hold yet: the header's save file and pending awards are written from it.
RecordingHeader BestRunKeeper::levelStart(int scene) {
    RecordingHeader header = recordedStart(options_, scene, session_.screen(), session_.ads().settings());
    // A level loaded after the run's first scene goes on from a seed of its own, so that its draws replay
    // on their own; the first scene's is the run's seed, and a replay of the level starts the same way.
    if (startSeen_) {
        header.seed = static_cast<std::uint64_t>(platform::Random::range(0, INT_MAX));
        platform::Random::seed(header.seed);
    }
    startSeen_ = true;
    std::erase_if(header.data, [](const RecordingHeader::DataFile& file) {
        return file.name == progression::SaveFile::fileName || file.name == PendingAwards::fileName;
    });
    header.data.push_back({progression::SaveFile::fileName, progression::encode(Data::fromRegistry())});
    if (Gold_manager::awardGold != 0 || Xp_manager::awardValue != 0) {
        const std::string awards =
            nlohmann::json{{"awardGold", Gold_manager::awardGold}, {"awardValue", Xp_manager::awardValue}}
                .dump() +
            "\n";
        header.data.push_back(
            {PendingAwards::fileName, std::vector<std::uint8_t>(awards.begin(), awards.end())});
    }
    return header;
}

void BestRunKeeper::begin() {
    ghost_ = nullptr;
    platform::GameObject* holder = session_.world().find("GhostRunner");
    GhostRunner* ghost = holder ? holder->getComponent<GhostRunner>() : nullptr;
    const platform::SceneEntry* entry = session_.scenes().entry(session_.scenes().activeSceneNumber());
    if (!ghost || !entry) return;
    if (const auto made = storage::createDirectories(BestRuns::folder()); !made) {
        std::fprintf(stderr, "soulrun: %s; the best run of %s is not kept\n", made.error.c_str(),
                     entry->name.c_str());
        return;
    }
    scene_ = entry->name;
    content_ = fingerprint_.ofScene(entry->file);
    part_ = BestRuns::unfinishedFile(scene_);
    std::optional<storage::FileLock> held = BestRuns::holdUnfinished(scene_);
    if (!held) {
        std::fprintf(stderr,
                     "soulrun: another game plays %s on this data folder; this run of it is not kept\n",
                     scene_.c_str());
        return;
    }
    partHeld_.emplace(std::move(*held));
    std::string error;
    if (!recorder_.open(part_, levelStart(entry->number), error)) {
        std::fprintf(stderr, "soulrun: %s; the best run of %s is not kept\n", error.c_str(), scene_.c_str());
        std::error_code ec;
        std::filesystem::remove(part_, ec);
        partHeld_.reset();
        return;
    }
    ghost_ = ghost;
    // a replay of the level starts its steps afresh; so does the level here
    session_.world().restartPhysicsSteps();
}

void BestRunKeeper::keep() {
    const GhostRunner& ghost = *ghost_;
    ghost_ = nullptr;
    recorder_.close();
    const std::optional<float> best = BestRuns::bestSeconds(scene_);
    std::error_code ec;
    if (!ghost.capturedWhole() || (best && *best <= ghost.captured().finishSeconds)) {
        std::filesystem::remove(part_, ec);
        partHeld_.reset();
        return;
    }
    GhostTrack track = ghost.captured();
    track.content = content_;
    const std::vector<std::uint8_t> bytes = track.encode();
    // the recording first: a track is only ever read beside the recording it came from
    std::filesystem::rename(part_, BestRuns::recordingFile(scene_), ec);
    const storage::FileResult written = ec ? storage::FileResult{false, ec.message()}
                                           : storage::replaceFile(BestRuns::trackFile(scene_), bytes);
    if (!written) {
        std::fprintf(stderr, "soulrun: the best run of %s is not kept: %s\n", scene_.c_str(),
                     written.error.c_str());
        BestRuns::remove(scene_);
        std::filesystem::remove(part_, ec);
    }
    partHeld_.reset();
}

void BestRunKeeper::discard() {
    ghost_ = nullptr;
    if (!recorder_.recording()) return;
    recorder_.close();
    std::error_code ec;
    std::filesystem::remove(part_, ec);
    partHeld_.reset();
}

}  // namespace app
