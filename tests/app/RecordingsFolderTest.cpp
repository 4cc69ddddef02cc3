/*
 * Checks how the folder of recorded runs hands out file names and stays small. nextFile makes the
 * folder, removes old runs and returns a path that the caller has to write, so a name is taken
 * only once its file exists. Failure is an empty path and a one-line error.
 */
#include "app/RecordingsFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempDir.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::size_t countIn(const fs::path& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
    return n;
}

TEST(RecordingsFolder, NamesEachRunByItsStartAndKeepsTheNewest) {
    TempDir dir;
    const RecordingsFolder folder(dir / "recordings");
    std::string error;
    const std::time_t start = 1766550000;  // 2025-12-24 04:20:00 UTC
    const fs::path first = folder.nextFile(start, error);
    EXPECT_EQ(first.filename(), "run-20251224-042000.json") << error;
    std::ofstream(first) << "[]";
    // a second run in the same second does not take the first one's file
    const fs::path again = folder.nextFile(start, error);
    EXPECT_EQ(again.filename(), "run-20251224-042000-2.json");

    for (int i = 1; i <= 12; ++i) std::ofstream(folder.nextFile(start + 60 * i, error)) << "[]";
    std::ofstream(dir / "recordings" / "notes.txt") << "mine";
    const fs::path next = folder.nextFile(start + 3600, error);
    // Of the fourteen runs written, nine are left, one below the limit of ten, which leaves room
    // for the run about to be written. countIn counts the notes too.
    EXPECT_EQ(countIn(dir / "recordings"), RecordingsFolder::keep - 1 + 1) << "nine runs and the notes";
    EXPECT_FALSE(fs::exists(first)) << "the oldest went";
    EXPECT_TRUE(fs::exists(dir / "recordings" / "notes.txt"));
    EXPECT_FALSE(fs::exists(next));
}

TEST(RecordingsFolder, AFolderThatCannotBeMadeIsOneLine) {
    TempDir dir;
    // A plain file stands where a parent folder is needed, so making the folder fails whatever
    // rights the user has.
    std::ofstream(dir / "file") << "x";
    std::string error;
    EXPECT_TRUE(RecordingsFolder(dir / "file" / "recordings").nextFile(0, error).empty());
    EXPECT_NE(error.find("recordings"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace app
