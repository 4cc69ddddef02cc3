/*
 * Registers both image components with their scene fields and keeps the fill amount within its
 * range, also when it comes from scene data.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ComponentRegistry.h"

namespace platform {

void Image::setFillAmount(float amount) {
    // NaN is caught first because clamp's comparisons are all false for it and would let it
    // through; 1.4 becomes 1.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

namespace {
void describeImage(Schema<Image>& s) {
    s.base(&Graphic::describe)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("sprite", &Image::sprite)
        .property("fillAmount", &Image::setFillAmount, &Image::fillAmount);
}
void describeRawImage(Schema<RawImage>& s) {
    s.base(&Graphic::describe).field("texture", &RawImage::texture);
}
}  // namespace
SOULRUN_COMPONENT(Image, describeImage)
SOULRUN_COMPONENT(RawImage, describeRawImage)

}  // namespace platform
