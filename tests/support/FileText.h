#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace test {

// The whole of a file, byte for byte; empty when it cannot be read.
inline std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace test
