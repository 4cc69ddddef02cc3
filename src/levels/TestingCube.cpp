/*
 * Steps its object through the `pos` list on the space key and passes the block markers it touches
 * on to the world generator. `i` holds the next position to take, and `start` sets it back to the
 * first. A touched marker's values go into `zuzuze` before `generic` is told to generate.
 */
#include "levels/TestingCube.h"

#include "common/TriggerForCreateBlock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Keyboard.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/ComponentRegistry.h"
#include "player/GenerationWORLD.h"
#include "player/ZuzuzeController.h"

void TestingCube::describe(platform::Schema<TestingCube>& s) {
    s.refs("pos", &TestingCube::pos)
        .ref("generic", &TestingCube::generic)
        .ref("zuzuze", &TestingCube::zuzuze)
        .setByComponent("i", "start");
}

void TestingCube::start() {
    i = 0;
}

void TestingCube::update() {
    if (!platform::Keyboard::wasPressed(platform::Key::Space)) return;
    // `i` grows on every press, even past the end of the list or over an empty entry; such a press
    // leaves the object where it is.
    if (i >= 0 && static_cast<std::size_t>(i) < pos.size() && pos[i])
        transform().setPosition(pos[i]->position());
    platform::Log::info("space");
    i += 1;
}

void TestingCube::onTriggerEnter(platform::BoxCollider& other) {
    if (other.gameObject().tag != "TriggerBlockPosition") return;
    auto* marker = other.gameObject().getComponent<TriggerForCreateBlock>();
    // All three are needed, so nothing is written to `zuzuze` unless the block can also be
    // requested.
    if (!marker || !zuzuze || !generic) {
        platform::Log::info("TestingCube: needs zuzuze, generic and a TriggerForCreateBlock on the marker");
        return;
    }
    zuzuze->numberBloc = marker->numberBlock;
    zuzuze->blocPosition = marker->blockPosition;
    zuzuze->newBlock = true;
    generic->GenerateBlock();
}

SOULRUN_COMPONENT(TestingCube)
