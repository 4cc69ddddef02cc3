#include "player/RunnerStandUp.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CharacterBody.h"
#include "player/ZuzuzeAnimation.h"
#include "player/ZuzuzeSwitchControllerToPodkat.h"

void standRunnerUp(platform::GameObject& player, platform::GameObject& model) {
    auto* slide = model.getComponent<ZuzuzeSwitchControllerToPodkat>();
    auto* animation = model.getComponent<ZuzuzeAnimation>();
    auto* slideBody = model.getComponent<platform::CharacterBody>();
    if (slide) slide->setEnabled(false);
    if (animation) animation->setEnabled(false);
    if (slideBody) slideBody->setEnabled(false);
    // a slide that ended in spikes is over: its end must not switch the bodies again, and the next
    // slide's end must switch them back, as a slide of a runner that never died does
    if (animation) animation->stopSlide();
    if (slide) slide->alone = true;
    model.transform.setLocalPosition(glm::vec3{0.0f});
    platform::GameObject* first = player.childCount() > 0 ? player.child(0) : nullptr;
    ZuzuzeAnimation* firstAnimation = first ? first->getComponent<ZuzuzeAnimation>() : nullptr;
    if (firstAnimation && firstAnimation->_animator) firstAnimation->_animator->play("Run");
    if (slide) slide->setEnabled(true);
    if (animation) animation->setEnabled(true);
    if (auto* body = player.getComponent<platform::CharacterBody>()) body->setEnabled(true);
}
