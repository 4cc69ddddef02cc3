#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// Reads a hand-written hex listing from tests/fixtures: pairs of hex digits separated by white space,
// "#" starting a comment that runs to the end of the line.
inline std::vector<std::uint8_t> readHexFixture(const std::string& name) {
    std::string path = std::string(SOULRUN_FIXTURES_DIR) + "/" + name;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open fixture " + path);
    std::vector<std::uint8_t> bytes;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string word;
        while (words >> word) {
            if (word.size() != 2) throw std::runtime_error("not a hex byte in " + path + ": " + word);
            bytes.push_back(static_cast<std::uint8_t>(std::stoul(word, nullptr, 16)));
        }
    }
    return bytes;
}
