/*
 * Starts the boss and block animations together on the first "Player" entry. start looks up both
 * animators, and onTriggerEnter moves the figure before it starts the state. yetUse is set on
 * entry and not cleared in this class; as a scene field it can also be loaded as true, which keeps
 * the strike from playing.
 */
#include "levels/Tail.h"

#include "levels/BossFigure.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/ComponentRegistry.h"

void Tail::describe(platform::Schema<Tail>& s) {
    s.ref("_positionBoss", &Tail::_positionBoss)
        .ref("_bossZuzuze", &Tail::_bossZuzuze)
        .ref("_block", &Tail::_block)
        .field("yetUse", &Tail::yetUse);
}

void Tail::start() {
    _animBoss = boss::animatorOf(_bossZuzuze, *this, "_bossZuzuze");
    _animBlock = boss::animatorOf(_block, *this, "_block");
}

void Tail::onTriggerEnter(platform::BoxCollider& other) {
    if (other.gameObject().tag != "Player" || yetUse) return;
    yetUse = true;
    platform::Log::info("InCollider2");
    boss::placeAt(_bossZuzuze, _positionBoss);
    if (_animBoss) _animBoss->play("Tail");
    if (_animBlock) _animBlock->play("Block_animation");
    platform::Log::info("InCollider");
}

SOULRUN_COMPONENT(Tail)
