#pragma once
// The player's fastest finish of each story level and of the training, kept in the data folder's
// "best-runs", beside the save: "<scene>.json", the run's recording (a replay of it plays the run again),
// and "<scene>.ghost", its track (GhostTrack), which the level's ghost runner follows. A progress reset
// removes them with the rest.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/FileLock.h"
#include "progression/GhostTrack.h"

namespace BestRuns {

inline constexpr const char* folderName = "best-runs";
// The preference of the settings' ghost switch: 0 hides the ghost runner; shown when absent.
inline constexpr const char* ghostPrefKey = "ghost_runner";

std::filesystem::path folder();
std::filesystem::path recordingFile(std::string_view scene);
std::filesystem::path trackFile(std::string_view scene);
// "<scene>.part.json": the run being played, written down from the level's start; it becomes the kept
// recording at a faster finish and goes otherwise.
std::filesystem::path unfinishedFile(std::string_view scene);

bool ghostShown();
void setGhostShown(bool shown);

// The kept track of a scene, or nothing (none kept, or a file that does not read, with `error` saying why).
std::optional<GhostTrack> readTrack(std::string_view scene, std::string* error = nullptr);
// The level's clock at the kept finish of a scene, when there is one.
std::optional<float> bestSeconds(std::string_view scene);
// Both files of a scene go.
void remove(std::string_view scene);
// Every kept run goes (a reset of progress).
void removeAll();
// Every unfinished run goes, each with one warning line: one is left when the game stops in the middle of
// a level (a crash, a kill, a page's tab closed), and none is being played before the first scene loads.
// A run another game on the same data folder is playing (its keeper holds holdUnfinished()) stays.
void removeUnfinished();
// Taken by the keeper of the run being played before it writes "<scene>.part.json", and held while it
// does; nothing when the file cannot be opened or another game holds it.
std::optional<platform::storage::FileLock> holdUnfinished(std::string_view scene);

// A level card's "Watch best run": the app takes the request after the frame and plays the scene's kept
// recording in a window of its own (a headless run writes a line instead).
void requestWatch(std::string_view scene);
std::optional<std::string> takeWatchRequest();
// Whether the app can play a kept recording for the player (a page cannot open a window for it): the cards
// show their "Watch best run" button only then. True unless the app says otherwise.
bool watchable();
void setWatchable(bool watchable);

// "1:23.4" for 83.4 seconds.
std::string clockText(float seconds);

}  // namespace BestRuns
