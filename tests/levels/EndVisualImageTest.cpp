/*
 * Checks that EndVisualImage recolours the Image beside it when the level it names is flagged in
 * LevelComplete::boole. The flags are set before the scene loads, and the colour is compared right
 * after the load with no frame run in between. A second test gives indices outside the levels and
 * expects the load to fail.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/scene/ContentError.h"
#include "platform/ui/Image.h"
#include "progression/LevelComplete.h"
#include "support/TestScene.h"

namespace {

using nlohmann::json;

const glm::vec4 kOriginal{0.2f, 0.3f, 0.4f, 1.0f};
const glm::vec4 kTint{1.0f, 0.8f, 0.1f, 1.0f};

// EndVisualImage has to stay second in the list: the error pointer checked below contains
// components/1.
json card(int index) {
    return {{"objects",
             {{{"name", "Card"},
               {"components",
                {{{"type", "Image"}, {"color", {kOriginal.r, kOriginal.g, kOriginal.b, kOriginal.a}}},
                 {{"type", "EndVisualImage"},
                  {"indexOfLvl", index},
                  {"_color", {kTint.r, kTint.g, kTint.b, kTint.a}}}}}}}}};
}

struct TintCase {
    int index;
    int completedLevel;  // index into boole set before the load, -1 for none
    bool tinted;
};

class Tint : public testing::TestWithParam<TintCase> {
  protected:
    // boole is static and outlives the scene, so a flag left set would leak into later tests.
    void TearDown() override { LevelComplete::resetToInitial(); }
};

TEST_P(Tint, OnlyACompletedLevelsPicture) {
    const TintCase& c = GetParam();
    LevelComplete::resetToInitial();
    if (c.completedLevel >= 0) LevelComplete::boole[static_cast<std::size_t>(c.completedLevel)] = true;
    test::TestScene scene;
    scene.loadJson(card(c.index));
    EXPECT_EQ(scene.component<platform::Image>("Card").color, c.tinted ? kTint : kOriginal);
    EXPECT_EQ(platform::Log::lines(),
              c.tinted ? std::vector<std::string>{"True"} : std::vector<std::string>{});
}

// In {2, 1, false} only boole[1] is set while the card asks for level 2, so a lookup one too low
// would tint it and fail.
INSTANTIATE_TEST_SUITE_P(EndVisualImage, Tint,
                         testing::Values(TintCase{0, 0, true}, TintCase{0, -1, false}, TintCase{2, 1, false},
                                         TintCase{8, 8, true}, TintCase{3, 3, true}));

TEST(EndVisualImage, AnIndexOutsideTheLevelsFailsTheLoadAtItsPointer) {
    for (int index : {-1, 9, 40}) {
        test::TestScene scene;
        try {
            scene.loadJson(card(index));
            // FAIL() returns from the test, so the check on the roots is reached only after a
            // throw.
            FAIL() << "loaded index " << index;
        } catch (const platform::ContentError& e) {
            const std::string line = e.what();
            EXPECT_NE(line.find("/objects/0/components/1/indexOfLvl"), std::string::npos) << line;
            EXPECT_NE(line.find("from 0 to 8"), std::string::npos) << line;
            EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        }
        EXPECT_TRUE(scene.world.roots().empty());
    }
}

}  // namespace
