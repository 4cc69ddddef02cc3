/*
 * Looks up the boss figure's animator once in start, then on a "Player" entry moves the figure and
 * starts one of two states. No used-up flag is kept, so entering again replays the attack.
 */
#include "levels/Hand1and2.h"

#include "levels/BossFigure.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/ComponentRegistry.h"

void Hand1and2::describe(platform::Schema<Hand1and2>& s) {
    s.ref("_positionBoss", &Hand1and2::_positionBoss)
        .ref("_bossZuzuze", &Hand1and2::_bossZuzuze)
        .field("_hand1", &Hand1and2::_hand1);
}

void Hand1and2::start() {
    _animBoss = boss::animatorOf(_bossZuzuze, *this, "_bossZuzuze");
}

void Hand1and2::onTriggerEnter(platform::BoxCollider& other) {
    if (other.gameObject().tag != "Player") return;
    boss::placeAt(_bossZuzuze, _positionBoss);
    if (_animBoss) _animBoss->play(_hand1 ? "Hand1(jump)" : "Hand2(Tackle)");
}

SOULRUN_COMPONENT(Hand1and2)
