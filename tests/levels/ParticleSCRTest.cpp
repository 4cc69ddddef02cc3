/*
 * Covers a soul pickup that shows an effect on entry and shrinks its visual while the player stays
 * inside, until the visual's holder is hidden. The scene gives the pickup a nested visual and an
 * inactive effect object, which the component finds by itself. The tests count physics steps after
 * the entry, since the moment of hiding depends on them.
 */
#include <gtest/gtest.h>

#include "levels/HazardScene.h"
#include "levels/ParticleSCR.h"
#include "platform/core/Log.h"

namespace {

using nlohmann::json;

// Burst starts inactive, so seeing it active later proves that the entry switched it on.
json soulScene() {
    return json::array(
        {{{"name", "Soul"},
          {"tag", "Soul"},
          {"position", {0, 0, 10}},
          {"components",
           {{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", {0, 1, 0}}, {"size", {4, 2, 2}}},
            {{"type", "ParticleSCR"}}}},
          {"children",
           {{{"name", "Holder"}, {"children", {{{"name", "Glow"}}}}},
            {{"name", "Burst"}, {"active", false}}}}}});
}

TEST(ParticleSCR, TakesItsVisualAndEffectFromItsChildren) {
    test::HazardScene h(soulScene());
    auto& soul = h.scene.component<ParticleSCR>("Soul");
    EXPECT_EQ(soul.soul_particle, &h.scene.object("Soul/Holder/Glow").transform);
    EXPECT_EQ(soul.takeParticle, &h.scene.object("Soul/Burst").transform);
}

TEST(ParticleSCR, TheVisualHidesAtTheEighthStepStayingNotTheSeventh) {
    test::HazardScene h(soulScene());
    platform::GameObject& glow = h.scene.object("Soul/Holder/Glow");
    h.enter("Player", "Soul");
    h.step();  // the entry
    EXPECT_TRUE(h.scene.object("Soul/Burst").activeSelf());
    EXPECT_FLOAT_EQ(glow.transform.localScale().x, 1.0f);
    for (int stays = 1; stays <= 7; ++stays) {
        h.step();
        ASSERT_TRUE(h.scene.object("Soul/Holder").activeSelf()) << "after " << stays << " steps staying";
    }
    // The expected scales fit a division by 1.1 per staying step: 1.1 to the power -7 is about
    // 0.513 and to the power -8 about 0.467.
    EXPECT_NEAR(glow.transform.localScale().x, 0.513f, 0.001f);
    h.step();
    EXPECT_FALSE(h.scene.object("Soul/Holder").activeSelf());
    EXPECT_NEAR(glow.transform.localScale().y, 0.467f, 0.001f);
    EXPECT_TRUE(h.scene.object("Soul").activeSelf()) << "the pickup itself stays";
}

TEST(ParticleSCR, AShortVisitOnlyShrinksTheVisualALittle) {
    test::HazardScene h(soulScene());
    h.visit("Player", "Soul");
    EXPECT_TRUE(h.scene.object("Soul/Holder").activeSelf());
    EXPECT_TRUE(h.scene.object("Soul/Burst").activeSelf());
}

TEST(ParticleSCR, APickupWithoutItsChildrenIsOneLineAndNoCrash) {
    json scene = soulScene();
    scene[0].erase("children");
    test::HazardScene h(scene);
    ASSERT_EQ(platform::Log::lines().size(), 1u);
    EXPECT_NE(platform::Log::lines()[0].find("Soul"), std::string::npos);
    h.enter("Player", "Soul");
    // Ten steps go past the eighth, so the hiding step is also reached with no children.
    for (int i = 0; i < 10; ++i) h.step();
    EXPECT_TRUE(h.scene.object("Soul").activeSelf());
}

}  // namespace
