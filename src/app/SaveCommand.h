#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct SaveShowOptions {
    // The save file "Data.d" in this directory; with neither set, the one in the data directory.
    std::optional<std::filesystem::path> dataDir = {};
    // A save file by its path.
    std::optional<std::filesystem::path> file = {};
};

// `soulrun save show`: prints the 24 fields as name=value, one a line in file order, floats so that they read
// back exactly and bools as true/false. Returns 0; 1 with one line on `err` for a file that does not load;
// 2 when both a directory and a file are given.
int runSaveShow(const SaveShowOptions& options, std::ostream& out, std::ostream& err);

// `soulrun save write FILE name=value ...`: writes a save file holding the values of a first start with the
// named fields changed. Returns 0; 2 with one line on `err` for an unknown name or a bad value, writing
// nothing; 1 when the file cannot be written.
int runSaveWrite(const std::filesystem::path& file, const std::vector<std::string>& assignments,
                 std::ostream& out, std::ostream& err);

}  // namespace app
