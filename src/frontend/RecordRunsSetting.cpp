/*
 * Keeps the switch's state solely in the stored preference: Toggle writes it and show reads it
 * back for the label, so the two agree.
 */
#include "frontend/RecordRunsSetting.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"

bool RecordRunsSetting::on() {
    // A missing key reads as 0, and a value other than 1 also counts as off.
    return platform::Prefs::getInt(prefKey, 0) == 1;
}

void RecordRunsSetting::describe(platform::Schema<RecordRunsSetting>& s) {
    s.ref("label", &RecordRunsSetting::label).call("Toggle", &RecordRunsSetting::Toggle);
}

void RecordRunsSetting::start() {
    show();
}

void RecordRunsSetting::Toggle() {
    platform::Prefs::setInt(prefKey, on() ? 0 : 1);
    show();
}

void RecordRunsSetting::show() {
    if (label) label->text = on() ? "Record runs: On" : "Record runs: Off";
}

SOULRUN_COMPONENT(RecordRunsSetting)
