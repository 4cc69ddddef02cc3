/*
 * Checks that the hazard components leave everything as it was when a body without the "Player"
 * tag enters their volume. For each component type the test builds a scene with a volume named
 * Strike, puts the stranger inside and lets time pass. It then compares the log, the volume, its
 * children and the boss with their starting state.
 */
#include <gtest/gtest.h>

#include "levels/BossFixture.h"
#include "levels/HazardScene.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"

namespace {

using nlohmann::json;

// Every set piece knows the runner by its "Player" tag: a body with another tag changes nothing.
struct TagCase {
    const char* name;
    json setPiece;
};

// The later checks depend on these children and their states: Holder and Glow begin active, Burst
// inactive.
json volumeWith(const json& component) {
    return json::array(
        {{{"name", "Strike"},
          {"position", {0, 0, 10}},
          {"components",
           {{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", {0, 1, 0}}, {"size", {4, 2, 2}}},
            component}},
          {"children",
           {{{"name", "Holder"}, {"children", {{{"name", "Glow"}}}}},
            {{"name", "Burst"}, {"active", false}}}}}});
}

class OtherTags : public testing::TestWithParam<const char*> {};

TEST_P(OtherTags, AreIgnored) {
    const std::string type = GetParam();
    json scene;
    // Tail and Hand1and2 refer to a boss and its place, so they use the boss scene; the other
    // types get the plain volume.
    if (type == "Tail")
        scene = test::bossScene({{"type", "Tail"},
                                 {"_positionBoss", "BossPlace"},
                                 {"_bossZuzuze", "Boss"},
                                 {"_block", "Bridge"}});
    else if (type == "Hand1and2")
        scene =
            test::bossScene({{"type", "Hand1and2"}, {"_positionBoss", "BossPlace"}, {"_bossZuzuze", "Boss"}});
    else if (type == "Open_Ships")
        scene = volumeWith({{"type", type},
                            {"_go_up", "./Holder"},
                            {"_go_down", "./Burst"},
                            {"upAndDown", true},
                            {"up", 3}});
    else if (type == "Closer_Stena")
        scene = volumeWith({{"type", type}, {"_active_pos", 0}, {"speed", 1}});
    else
        scene = volumeWith({{"type", type}});
    test::HazardScene h(scene);
    // Drops lines logged by the load and by the first frame, which HazardScene runs in its
    // constructor.
    platform::Log::clear();
    const glm::vec3 strikeAt = h.scene.object("Strike").transform.position();
    // enter() leaves the body inside, unlike visit(), so the 20 steps, 0.4 seconds in all, also
    // give an effect that builds up over time the chance to show.
    h.enter("Stranger", "Strike");
    for (int i = 0; i < 20; ++i) h.step();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(platform::Log::lines().empty()) << platform::Log::lines().front();
    EXPECT_TRUE(h.scene.object("Strike").activeSelf());
    EXPECT_EQ(h.scene.object("Strike").transform.position(), strikeAt);
    // Looked up first because these children belong to volumeWith(); the boss below is guarded the
    // same way.
    if (h.scene.world.find("Strike/Holder")) {
        EXPECT_TRUE(h.scene.object("Strike/Holder").activeSelf());
        EXPECT_EQ(h.scene.object("Strike/Holder/Glow").transform.localScale(), glm::vec3(1));
        EXPECT_EQ(h.scene.object("Strike/Holder").transform.localPosition(), glm::vec3(0));
        EXPECT_FALSE(h.scene.object("Strike/Burst").activeSelf());
    }
    if (h.scene.world.find("Boss")) {
        EXPECT_EQ(h.scene.object("Boss").transform.position(), glm::vec3(0, -50, 0));
        EXPECT_EQ(h.scene.component<platform::Animator>("Boss").currentState(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(SetPieces, OtherTags,
                         testing::Values("Closer_Stena", "Open_Ships", "DieBlocks", "DisableBlocks", "Tail",
                                         "Hand1and2", "ParticleSCR"));

}  // namespace
