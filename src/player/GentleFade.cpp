/*
 * Fades the object's image in, or slows its animator instead when it has one, each time the object
 * is enabled with reduced motion on; awake() must store the image's own alpha before onEnable()
 * sets it to 0.
 */
#include "player/GentleFade.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/PlaySettings.h"
#include "platform/ui/Image.h"

void GentleFade::describe(platform::Schema<GentleFade>& s) {
    s.field("seconds", &GentleFade::seconds).field("animationSpeed", &GentleFade::animationSpeed);
}

void GentleFade::awake() {
    image_ = getComponent<platform::Image>();
    animator_ = getComponent<platform::Animator>();
    if (image_) alpha_ = image_->color.a;
}

void GentleFade::onEnable() {
    const bool gentle = platform::PlaySettings::current().reduceMotion;
    if (animator_) {
        animator_->speed = gentle ? animationSpeed : 1.0f;
        return;
    }
    if (!image_) return;
    // A `seconds` of 0 or less starts no fade, which keeps the division in update() from meeting
    // it.
    elapsed_ = gentle && seconds > 0.0f ? 0.0f : -1.0f;
    image_->color.a = gentle && seconds > 0.0f ? 0.0f : alpha_;
}

void GentleFade::update() {
    if (elapsed_ < 0.0f || !image_) return;
    elapsed_ += platform::Time::unscaledDeltaTime;
    // With `seconds` 0.8 and an own alpha of 0.5, 0.2 s in gives 0.5 * 0.25 = 0.125.
    image_->color.a = alpha_ * std::min(1.0f, elapsed_ / seconds);
    if (elapsed_ >= seconds) elapsed_ = -1.0f;
}

SOULRUN_COMPONENT(GentleFade)
