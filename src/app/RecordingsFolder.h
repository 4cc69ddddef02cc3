#pragma once
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <string>

namespace app {

// Where the settings page's "Record runs" puts each run: "recordings" in the data directory, one file a
// run named by its start (UTC), the newest `keep` kept.
class RecordingsFolder {
  public:
    static constexpr std::size_t keep = 10;

    explicit RecordingsFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
    static RecordingsFolder inDataDirectory();

    // A new file for a run starting at `now`, after the oldest recordings past `keep - 1` are removed;
    // empty with a one-line reason when the folder cannot be made.
    std::filesystem::path nextFile(std::time_t now, std::string& error) const;

  private:
    std::filesystem::path folder_;
};

}  // namespace app
