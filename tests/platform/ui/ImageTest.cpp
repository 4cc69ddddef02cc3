/*
 * Checks that an Image keeps its fill amount between 0 and 1, whether it is set by a call or
 * loaded from scene data.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ui/Image.h"
#include "support/TestScene.h"

namespace {

TEST(ImageTest, FillAmountIsHeldToZeroToOne) {
    struct Case {
        float given, held;
    };
    // NaN has its own row because ordered comparisons with it are false, so a plain min/max limit
    // could let it through; here it becomes 0.
    const Case cases[] = {{0.25f, 0.25f},
                          {0.0f, 0.0f},
                          {1.0f, 1.0f},
                          {-0.5f, 0.0f},
                          {7.0f, 1.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          {std::numeric_limits<float>::infinity(), 1.0f}};
    platform::Image image;
    for (const Case& c : cases) {
        image.setFillAmount(c.given);
        EXPECT_EQ(image.fillAmount(), c.held) << c.given;
    }
}

TEST(ImageTest, SceneDataGoesThroughTheSameLimit) {
    test::TestScene scene;
    scene.load(R"({"objects": [{"name": "Bar", "components": [{"type": "Image", "fillAmount": 3,
                                                                "fillMethod": 1}]}]})");
    EXPECT_EQ(scene.component<platform::Image>("Bar").fillAmount(), 1.0f);
    // The number 1 in the scene data stands for Horizontal.
    EXPECT_EQ(scene.component<platform::Image>("Bar").fillMethod, platform::FillMethod::Horizontal);
}

}  // namespace
