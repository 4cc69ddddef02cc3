/*
 * Polls the notice's counter and copies the text only when it differs, while onEnable copies
 * unconditionally, so a notice raised while the component was off appears on enabling.
 */
#include "progression/SaveNoticeText.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "progression/SaveNotice.h"

void SaveNoticeText::describe(platform::Schema<SaveNoticeText>& s) {
    s.ref("text", &SaveNoticeText::text);
}

void SaveNoticeText::onEnable() {
    show();
}

void SaveNoticeText::update() {
    if (shown_ != SaveNotice::changes()) show();
}

void SaveNoticeText::show() {
    shown_ = SaveNotice::changes();
    if (text) text->text = SaveNotice::text();
}

SOULRUN_COMPONENT(SaveNoticeText)
