// Rubbing by keys boosts the runner at a player's paces and any frame rate: A and D pressed in turn, from
// four to some fifteen times a second, draw the runner towards its boost speed as a finger rubbing left and
// right does. The gesture component looks, 0.3 s after every sideways movement, whether the finger now
// goes the other way, so the keys' finger must move through each stroke as a finger does, not once a
// press. (A full left-and-right of exactly 0.3 s, a press every 0.15 s, keeps every look on the same side,
// for a finger as for the keys: the paces below keep off it.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/KeyGestureMapper.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Keyboard.h"
#include "platform/core/Time.h"
#include "platform/world/World.h"
#include "player/ShkalaSouls.h"
#include "player/ZuzuzeController.h"
#include "progression/Registry.h"

namespace {

struct Case {
    float pressEvery;  // seconds from one press to the next, A and D in turn
    int fps;
};

class RubCadence : public testing::TestWithParam<Case> {};

TEST_P(RubCadence, AAndDInTurnBoostTheRunner) {
    const Case c = GetParam();
    platform::Time::reset();
    platform::Keyboard::reset();
    resetRegistryToInitial();
    app::GameSession session(platform::ContentDirectory::path(), {1280, 720});
    session.start("Arena");
    platform::KeyGestureMapper keys(session);
    keys.setScreenSize({1280, 720});
    ZuzuzeController& runner = *session.world().find("Player")->getComponent<ZuzuzeController>();
    ShkalaSouls* gauge = nullptr;
    for (platform::Component* component : session.world().components())
        if (auto* g = dynamic_cast<ShkalaSouls*>(component)) gauge = g;
    ASSERT_NE(gauge, nullptr);

    const float frame = 1.0f / static_cast<float>(c.fps);
    const float rubFrom = 1.0f, rubTo = 3.0f;
    float nextPress = rubFrom;
    bool left = true;
    float top = 0.0f;
    for (float t = 0.0f; t < rubTo; t += frame) {
        // a gauge kept full (it holds 0 to 100): an empty one ends any boost in every frame
        gauge->SetCurrentVal(100.0f);
        const platform::Key key = left ? platform::Key::A : platform::Key::D;
        if (t >= nextPress) {
            keys.key(key, true, key);
            keys.key(key, false, key);
            left = !left;
            nextPress += c.pressEvery;
        }
        keys.update(frame);
        session.frame(frame);
        if (t > rubFrom + 1.0f) top = std::max(top, runner._speed);
    }
    EXPECT_GT(top, runner._defaultSpeed + 0.5f * (runner._forceSpeed - runner._defaultSpeed))
        << "presses every " << c.pressEvery << " s at " << c.fps << " fps";
    resetRegistryToInitial();
}

std::vector<Case> cases() {
    std::vector<Case> out;
    for (float every : {0.07f, 0.1f, 0.12f, 0.2f, 0.25f})
        for (int fps : {30, 60, 144, 280, 600}) out.push_back({every, fps});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Paces, RubCadence, testing::ValuesIn(cases()), [](const auto& info) {
    return "Every" + std::to_string(static_cast<int>(info.param.pressEvery * 1000.0f)) + "ms" +
           std::to_string(info.param.fps) + "fps";
});

}  // namespace
