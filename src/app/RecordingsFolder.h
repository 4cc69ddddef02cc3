#pragma once
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <string>

namespace app {

// Where the settings page's "Record runs" puts each run: "recordings" in the state folder
// ($XDG_STATE_HOME/soulrun, else ~/.local/state/soulrun; the data folder when --data-dir names one), one file
// a run named by its start (UTC), the newest `keep` kept. Recordings are not progress: the save and
// preferences stay in the data folder, and recordings made before in its "recordings" are left there.
class RecordingsFolder {
  public:
    static constexpr std::size_t keep = 10;
    // The settings page's switch, off until the player turns it on.
    static constexpr const char* switchKey = "record_runs";
    static bool switchedOn();

    explicit RecordingsFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
    static RecordingsFolder inStateDirectory();

    // A new file for a run starting at `now`, after the oldest recordings past `keep - 1` are removed;
    // empty with a one-line reason when the folder cannot be made.
    std::filesystem::path nextFile(std::time_t now, std::string& error) const;

  private:
    std::filesystem::path folder_;
};

}  // namespace app
