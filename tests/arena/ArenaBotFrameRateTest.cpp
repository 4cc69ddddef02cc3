// The bot keeps playing whatever the frame rate: some frames at rates above the physics step rate run no
// step, and a gesture begun and ended around such a frame must not be lost.
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "arena/ArenaBot.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/Time.h"
#include "player/ZuzuzeController.h"
#include "progression/Registry.h"

namespace {

class ArenaBotFrameRate : public testing::TestWithParam<int> {};

TEST_P(ArenaBotFrameRate, TwoMinutesOfArenaWithoutADeath) {
    platform::Time::reset();
    resetRegistryToInitial();
    app::GameSession session(platform::ContentDirectory::path(), {1280, 720});
    session.setAutoplay(true);
    session.start("Arena");
    const int fps = GetParam();
    for (int frame = 0; frame < 120 * fps; ++frame) session.frame(1.0f / static_cast<float>(fps));
    ZuzuzeController* runner = session.world().find("Player")->getComponent<ZuzuzeController>();
    ASSERT_NE(runner, nullptr);
    EXPECT_TRUE(runner->live) << "the bot died at " << fps << " frames per second";
}

INSTANTIATE_TEST_SUITE_P(Rates, ArenaBotFrameRate, testing::Values(30, 50, 60, 144),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "fps";
                         });

}  // namespace
