// The physics walks only the colliders switched on; these cases switch a floor on and off every way the
// game can and check that a body falling onto it lands exactly when the floor takes part.
#include <functional>

#include <gtest/gtest.h>

#include "platform/physics/CharacterBody.h"
#include "platform/physics/Physics.h"
#include "support/Probe.h"
#include "support/TestScene.h"

namespace {

using platform::BoxCollider;
using platform::GameObject;

// A body 1 m above a floor whose top is at y = 0, under a parent that the cases may switch off.
constexpr const char* kScene = R"({"objects": [
    {"name": "Runner", "position": [0, 1.5, 0], "components": [{"type": "CharacterBody", "size": [1, 1, 1]}]},
    {"name": "Block", "children": [
        {"name": "Floor", "position": [0, -0.5, 0], "scale": [4, 1, 4],
         "components": [{"type": "BoxCollider"}]}]},
    {"name": "Hidden", "active": false}
]})";

struct Case {
    const char* name;
    std::function<void(test::TestScene&)> before;  // at load
    std::function<void(test::TestScene&)> change;  // after a frame
    bool lands;
};

class ParticipationTest : public ::testing::TestWithParam<Case> {
  protected:
    // Drops the body 2 m; true if the floor stopped it.
    bool drop() {
        auto& body = scene.component<platform::CharacterBody>("Runner");
        body.move({0, -2, 0});
        return body.isGrounded();
    }
    test::TestScene scene;
};

GameObject& floorOf(test::TestScene& s) {
    return s.object("Block/Floor");
}
BoxCollider& colliderOf(test::TestScene& s) {
    return *floorOf(s).getComponent<BoxCollider>();
}

TEST_P(ParticipationTest, ABodyLandsOnTheFloorExactlyWhenItTakesPart) {
    const Case& c = GetParam();
    scene.load(kScene);
    if (c.before) c.before(scene);
    scene.frame();
    if (c.change) c.change(scene);
    scene.frame();
    EXPECT_EQ(drop(), c.lands);
}

const Case kCases[] = {
    {"AsLoaded", nullptr, nullptr, true},
    {"ObjectSwitchedOff", nullptr, [](test::TestScene& s) { floorOf(s).setActive(false); }, false},
    {"ParentSwitchedOff", nullptr, [](test::TestScene& s) { s.object("Block").setActive(false); }, false},
    {"ParentOffAndOnAgain", nullptr,
     [](test::TestScene& s) {
         s.object("Block").setActive(false);
         s.object("Block").setActive(true);
     },
     true},
    {"ComponentDisabled", nullptr, [](test::TestScene& s) { colliderOf(s).setEnabled(false); }, false},
    {"ComponentEnabledLater", [](test::TestScene& s) { colliderOf(s).setEnabled(false); },
     [](test::TestScene& s) { colliderOf(s).setEnabled(true); }, true},
    {"DisabledWhileOffThenObjectOn",
     [](test::TestScene& s) {
         floorOf(s).setActive(false);
         colliderOf(s).setEnabled(false);
     },
     [](test::TestScene& s) { floorOf(s).setActive(true); }, false},
    {"ActivatedLater", [](test::TestScene& s) { s.object("Block").setActive(false); },
     [](test::TestScene& s) { s.object("Block").setActive(true); }, true},
    {"MovedUnderAnInactiveParent", nullptr,
     [](test::TestScene& s) { floorOf(s).setParent(&s.object("Hidden")); }, false},
    {"MovedOutFromUnderAnInactiveParent",
     [](test::TestScene& s) { floorOf(s).setParent(&s.object("Hidden")); },
     [](test::TestScene& s) { s.object("Hidden/Floor").setParent(nullptr); }, true},
    {"AddedToAnActiveObjectDuringPlay", [](test::TestScene& s) { colliderOf(s).setEnabled(false); },
     [](test::TestScene& s) {
         auto& added = s.object("Block").addComponent<BoxCollider>();
         added.setCenter({0, -0.5f, 0});
         added.setSize({4, 1, 4});
     },
     true},
};

INSTANTIATE_TEST_SUITE_P(Switches, ParticipationTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Volume A joined before B; switched off and on again, it is back in the list after B, yet a body that
// enters both in one step still meets A first, as if every collider were walked in the world's order.
TEST(ParticipationOrderTest, ContactsKeepTheOrderTheCollidersJoinedIn) {
    test::Probe::reset();
    test::TestScene scene;
    scene.load(R"({"objects": [
        {"name": "Runner", "position": [0, 0.5, -3],
         "components": [{"type": "CharacterBody", "size": [1, 1, 1]}, {"type": "Probe"}]},
        {"name": "A", "position": [0, 0.5, 0], "components": [{"type": "BoxCollider", "isTrigger": true}]},
        {"name": "Off", "active": false, "components": [{"type": "BoxCollider"}]},
        {"name": "B", "position": [0, 0.5, 0], "components": [{"type": "BoxCollider", "isTrigger": true}]}
    ]})");
    platform::Physics& physics = scene.world.physics();
    EXPECT_EQ(physics.colliderCount(), 3u) << "bodies apart";
    EXPECT_EQ(physics.participantCount(), 2u) << "the collider on the inactive object takes no part";
    scene.object("A").setActive(false);
    scene.object("A").setActive(true);
    scene.frame(0.0f);
    scene.object("Runner").transform.setLocalPosition({0, 0.5f, 0});
    scene.frame(platform::Time::fixedDeltaTime);
    std::vector<std::string> enters;
    for (const std::string& e : test::Probe::of("Runner"))
        if (e.rfind("enter:", 0) == 0) enters.push_back(e);
    EXPECT_EQ(enters, (std::vector<std::string>{"enter:A", "enter:B"}));
    test::Probe::reset();
}

}  // namespace
