/*
 * Sets the local heights of two transforms when its trigger is entered and when it is disabled.
 * onTriggerEnter lets a "Player" collider through while yetUse is false, UpOrDown chooses what to
 * move, and onDisable undoes both the move and the flag. Moves go through place, which logs an
 * unset transform by name instead of using it.
 */
#include "levels/Open_Ships.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/ComponentRegistry.h"

void Open_Ships::describe(platform::Schema<Open_Ships>& s) {
    s.ref("_go_up", &Open_Ships::_go_up)
        .ref("_go_down", &Open_Ships::_go_down)
        .field("up", &Open_Ships::up)
        .field("deffault", &Open_Ships::deffault)
        .field("down", &Open_Ships::down)
        .field("upAndDown", &Open_Ships::upAndDown)
        .field("yetUse", &Open_Ships::yetUse);
}

void Open_Ships::onTriggerEnter(platform::BoxCollider& other) {
    if (other.gameObject().tag != "Player" || yetUse) return;
    UpOrDown();
    yetUse = true;
}

void Open_Ships::UpOrDown() {
    if (upAndDown) {
        place(_go_up, up, "_go_up");
        place(_go_down, down, "_go_down");
        return;
    }
    if (platform::Random::range(0, 2) == 0)
        place(_go_up, up, "_go_up");
    else
        place(_go_down, down, "_go_down");
}

void Open_Ships::onDisable() {
    yetUse = false;
    // Both go back whatever was moved, since the random choice is not remembered.
    place(_go_down, deffault, "_go_down");
    place(_go_up, deffault, "_go_up");
    platform::Log::info("DisableShips");
}

void Open_Ships::place(platform::Transform* set, float height, const char* name) {
    if (!set) {
        platform::Log::info(std::string("Open_Ships: ") + name + " is not set on " + gameObject().path());
        return;
    }
    // x and z are written as 0, so a sideways local offset on a set would be lost.
    set->setLocalPosition({0.0f, height, 0.0f});
}

SOULRUN_COMPONENT(Open_Ships)
