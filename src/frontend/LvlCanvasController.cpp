/*
 * Fills a level card once, at start, from its DataLvlCnvas. Each value goes through show(), which
 * finds a text widget by its path below this object. A path that leads to no text is logged and
 * skipped, so a card lacking one widget still gets its other texts.
 */
#include "frontend/LvlCanvasController.h"

#include <string>

#include "levels/DataLvlCnvas.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"

void LvlCanvasController::describe(platform::Schema<LvlCanvasController>& s) {
    s.ref("lvlCanvas", &LvlCanvasController::lvlCanvas);
}

void LvlCanvasController::show(const char* path, const std::string& text) {
    const platform::GameObject* object = gameObject().findPath(path);
    platform::Text* widget = object ? object->getComponent<platform::Text>() : nullptr;
    if (!widget) {
        platform::Log::info(gameObject().path() + ": LvlCanvasController has no text \"" + path + "\"");
        return;
    }
    widget->text = text;
}

void LvlCanvasController::start() {
    if (!lvlCanvas) {
        platform::Log::info(gameObject().path() + ": LvlCanvasController.lvlCanvas is not wired");
        return;
    }
    show("AwardObjects/exp_text", std::to_string(lvlCanvas->experienceAward));
    show("AwardObjects/gold_text", std::to_string(lvlCanvas->goldAward));
    // Without a chest the text keeps what the scene gave it.
    if (!lvlCanvas->chestNameAward.empty()) show("AwardObjects/chest_text", lvlCanvas->chestNameAward);
    // The required skin's name acts as the switch: when it is empty, the level number is not
    // written.
    if (!lvlCanvas->skinNameRequire.empty())
        show("RequireObjects/lvl_num", std::to_string(lvlCanvas->lvlNumberRequire));
}

SOULRUN_COMPONENT(LvlCanvasController)
