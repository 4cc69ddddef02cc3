#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/storage/ScratchFolder.h"

// A fresh directory under the system's temporary directory, removed with everything in it at the end.
class TempDir : public platform::storage::ScratchFolder {
  public:
    TempDir() : ScratchFolder("soulrun-test") {
        if (path().empty()) throw std::runtime_error("cannot create a temporary directory");
    }

    std::filesystem::path operator/(const std::string& name) const { return path() / name; }
};
