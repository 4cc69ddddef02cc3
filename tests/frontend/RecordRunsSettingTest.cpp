/*
 * Builds a two-object scene and toggles the record-runs switch on and off again, checking its
 * label against on() or the stored preference each way.
 */
#include "frontend/RecordRunsSetting.h"

#include <gtest/gtest.h>

#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "support/TestScene.h"

namespace {

TEST(RecordRunsSetting, TheSwitchFlipsThePreferenceAndSaysWhichWayItIs) {
    test::TestScene scene;
    platform::Prefs::reload();
    // The switch finds its label by object name through the "label" field; one frame is enough for
    // the text to read "Record runs: Off" before any toggle.
    scene.load(R"({"objects": [{"name": "Label", "components": [{"type": "Text"}]},
                               {"name": "Switch", "components": [{"type": "RecordRunsSetting", "label": "Label"}]}]})");
    scene.frame();
    auto& label = *scene.object("Label").getComponent<platform::Text>();
    auto& setting = *scene.object("Switch").getComponent<RecordRunsSetting>();
    EXPECT_EQ(label.text, "Record runs: Off");
    EXPECT_FALSE(RecordRunsSetting::on());
    setting.Toggle();
    EXPECT_EQ(label.text, "Record runs: On");
    platform::Prefs::reload();  // written at once: the next start reads it
    EXPECT_EQ(platform::Prefs::getInt(RecordRunsSetting::prefKey), 1);
    setting.Toggle();
    EXPECT_EQ(label.text, "Record runs: Off");
    EXPECT_FALSE(RecordRunsSetting::on());
}

}  // namespace
