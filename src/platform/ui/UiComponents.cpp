/*
 * Describes the basic interface components to the component registry: each describe function pairs
 * a quoted name with a member, and the macros at the end register the type with its description.
 * The three drawn types share the graphic description through base(), so colour and raycastTarget
 * are bound in one place.
 */
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {
void describeCanvas(Schema<Canvas>& s) {
    s.field("sortingOrder", &Canvas::sortingOrder).field("referenceResolution", &Canvas::referenceResolution);
}
void describeRectTransform(Schema<RectTransform>& s) {
    s.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta);
}
// Graphic has no registration of its own below; this description is reached through the types
// derived from it.
void describeGraphic(Schema<Graphic>& s) {
    s.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}
void describeImage(Schema<Image>& s) {
    s.base(&describeGraphic)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("sprite", &Image::sprite)
        .property("fillAmount", &Image::setFillAmount, &Image::fillAmount);
}
void describeRawImage(Schema<RawImage>& s) {
    s.base(&describeGraphic).field("texture", &RawImage::texture);
}
void describeText(Schema<Text>& s) {
    s.base(&describeGraphic)
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("bold", &Text::bold);
}
void describeButton(Schema<Button>& s) {
    s.field("interactable", &Button::interactable)
        .field("navigable", &Button::navigable)
        .calls("onClick", &Button::onClick);
}
}  // namespace
SOULRUN_ENGINE_COMPONENT(Canvas, describeCanvas)
SOULRUN_ENGINE_COMPONENT(RectTransform, describeRectTransform)
SOULRUN_ENGINE_COMPONENT(Image, describeImage)
SOULRUN_ENGINE_COMPONENT(RawImage, describeRawImage)
SOULRUN_ENGINE_COMPONENT(Text, describeText)
SOULRUN_ENGINE_COMPONENT(Button, describeButton)
}  // namespace platform
