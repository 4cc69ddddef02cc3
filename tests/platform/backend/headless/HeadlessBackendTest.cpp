#include "platform/backend/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(HeadlessBackendTest, HasAScreenButDrawsAndPlaysNothing) {
    HeadlessBackend backend;
    std::string error;
    BackendOptions options;
    ASSERT_TRUE(backend.open(options, error)) << error;
    EXPECT_EQ(backend.screenSize(), glm::ivec2(1280, 720));
    backend.present(DrawList{});
    backend.submitAudio({});
    EXPECT_EQ(backend.presentedFrames(), 1);
    EXPECT_FALSE(backend.screenshot("out.png", error));
    EXPECT_NE(error.find("out.png"), std::string::npos);

    options.width = 0;
    EXPECT_FALSE(backend.open(options, error));
    EXPECT_EQ(backend.screenSize(), glm::ivec2(1280, 720)) << "a refused size keeps the screen it had";
}

}  // namespace
}  // namespace platform
