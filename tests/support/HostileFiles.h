#pragma once
// Entries at a file's place that a reader must refuse without reading them: a FIFO (opened blocking, it
// would wait for a writer for ever), a folder, and a file larger than the reader's limit (sparse, so it
// costs no disk).
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace test {

struct HostileFile {
    std::string what;
    std::filesystem::path path;
};

inline std::vector<HostileFile> hostileFiles(const std::filesystem::path& folder, const std::string& name,
                                             std::size_t sizeLimit) {
    std::vector<HostileFile> files;
    const std::filesystem::path fifo = folder / ("fifo-" + name);
    if (mkfifo(fifo.c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO at " + fifo.string());
    files.push_back({"a FIFO", fifo});
    const std::filesystem::path directory = folder / ("folder-" + name);
    std::filesystem::create_directories(directory);
    files.push_back({"a folder", directory});
    const std::filesystem::path large = folder / ("large-" + name);
    std::ofstream(large).close();
    std::filesystem::resize_file(large, sizeLimit + 1);
    files.push_back({"a file over the limit", large});
    return files;
}

}  // namespace test
