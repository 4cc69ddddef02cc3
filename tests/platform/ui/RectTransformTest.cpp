/*
 * Checks how a RectTransform turns anchors, pivot, offset and size into a rectangle inside its
 * parent, with one row of numbers per case.
 */
#include <gtest/gtest.h>

#include "platform/ui/RectTransform.h"

namespace {

struct RectCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    float scale;
    glm::vec4 expected;  // x, y, width, height inside the parent (0, 0, 1000, 500), y upwards
};

class RectTransformTest : public ::testing::TestWithParam<RectCase> {};

// The size is the anchor span times the parent size, plus sizeDelta times scale; the rectangle's
// pivot lands on the anchor point plus anchoredPosition times scale. CentredScaled: width 100 * 2
// = 200, pivot at 500 + 10 * 2 = 520, so x = 520 - 0.5 * 200 = 420.
TEST_P(RectTransformTest, ResolvesAnchorsPivotOffsetAndSize) {
    const RectCase& c = GetParam();
    platform::RectTransform rt;
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.anchoredPosition;
    rt.sizeDelta = c.sizeDelta;
    const glm::vec4 r = rt.resolve({0, 0, 1000, 500}, c.scale);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(r[i], c.expected[i], 1e-3f) << "component " << i;
}

// A negative sizeDelta on stretched anchors makes margins: 1000 - 20 = 980 wide leaves 10 on each
// side. In TopBar the anchors span no height, so sizeDelta gives the full 60 and the top pivot
// puts y at 500 - 60 = 440.
INSTANTIATE_TEST_SUITE_P(
    Anchors, RectTransformTest,
    ::testing::Values(
        RectCase{
            "Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, 1, {450, 225, 100, 50}},
        RectCase{"CentredScaled",
                 {0.5f, 0.5f},
                 {0.5f, 0.5f},
                 {0.5f, 0.5f},
                 {10, 0},
                 {100, 50},
                 2,
                 {420, 200, 200, 100}},
        RectCase{"Stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, 1, {0, 0, 1000, 500}},
        RectCase{
            "StretchedWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, 1, {10, 20, 980, 460}},
        RectCase{"TopLeftCorner", {0, 1}, {0, 1}, {0, 1}, {15, -5}, {80, 30}, 1, {15, 465, 80, 30}},
        RectCase{"BottomRightPivot", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {200, 100}, 1, {800, 0, 200, 100}},
        RectCase{"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, 1, {0, 440, 1000, 60}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
