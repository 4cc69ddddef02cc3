/*
 * Drives the gauge from the frame update, since ShkalaSouls has no update() of its own.
 */
#include "player/ZuzuzeCanvasUI.h"

#include "platform/scene/ComponentRegistry.h"
#include "player/ShkalaSouls.h"

void ZuzuzeCanvasUI::describe(platform::Schema<ZuzuzeCanvasUI>& s) {
    s.ref("_shkala", &ZuzuzeCanvasUI::_shkala);
}

void ZuzuzeCanvasUI::update() {
    if (_shkala) _shkala->UpShkala();
}

SOULRUN_COMPONENT(ZuzuzeCanvasUI)
