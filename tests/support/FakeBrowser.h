#pragma once
// The desktop's browser starter (xdg-open) replaced, for the test's life, by a script on the front of
// PATH that ends with a chosen exit status; without a status there is no starter on PATH at all.
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "support/TempDir.h"

namespace test {

class FakeBrowser {
  public:
    explicit FakeBrowser(std::optional<int> exitStatus) {
        if (const char* path = std::getenv("PATH")) oldPath_ = path;
        if (exitStatus) {
            const auto script = dir_ / "xdg-open";
            std::ofstream(script) << "#!/bin/sh\nexit " << *exitStatus << "\n";
            ::chmod(script.c_str(), 0700);
        }
        ::setenv("PATH", dir_.path().c_str(), 1);
    }
    ~FakeBrowser() { ::setenv("PATH", oldPath_.c_str(), 1); }
    FakeBrowser(const FakeBrowser&) = delete;
    FakeBrowser& operator=(const FakeBrowser&) = delete;

  private:
    TempDir dir_;
    std::string oldPath_;
};

}  // namespace test
