#include "platform/backend/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace platform {
namespace {

// Sets or clears an environment variable for the test's length.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// With no display SDL would fall back to its offscreen driver; the game refuses that rather than run
// unseen. Asked for by name, the offscreen driver is allowed.
TEST(SdlWindowTest, NoDisplayIsOneLineNamingHeadless) {
    for (const char* videoDriver : {"x11", static_cast<const char*>(nullptr)}) {
        ScopedEnv display("DISPLAY", nullptr);
        ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
        ScopedEnv driver("SDL_VIDEODRIVER", videoDriver);
        SdlWindow window;
        std::string error;
        EXPECT_FALSE(window.open(BackendOptions{}, error)) << (videoDriver ? videoDriver : "any driver");
        EXPECT_FALSE(window.isOpen());
        EXPECT_NE(error.find("--headless"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace platform
