/*
 * Tests a switch component that keeps an on/off preference and writes its state into a text
 * elsewhere in the scene. Each test builds a small scene from JSON, then compares the label, the
 * static reading of the preference and the stored integer. The tests run for both defaults, since
 * an unset or odd value falls back to the default; the last one checks that incomplete wiring
 * stops the load.
 */
#include "frontend/PreferenceSwitch.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/scene/ContentError.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Text.h"
#include "support/TestScene.h"

namespace {

using nlohmann::json;

// A switch "Switch" of the preference "some_switch" writing into the text "Label"; `fields` patch the
// switch's fields, a null removes one.
json switchScene(const json& fields) {
    json settingSwitch = {{"type", "PreferenceSwitch"},
                          {"prefKey", "some_switch"},
                          {"onText", "Thing: On"},
                          {"offText", "Thing: Off"},
                          {"label", "Label"}};
    // A null has to erase the field, not be stored, so that a case can stand for a key absent from
    // the scene; an empty string stays in as a present but empty value.
    for (const auto& [field, value] : fields.items()) {
        if (value.is_null())
            settingSwitch.erase(field);
        else
            settingSwitch[field] = value;
    }
    return {{"objects",
             {{{"name", "Label"}, {"components", {{{"type", "Text"}}}}},
              {{"name", "Switch"}, {"components", {settingSwitch}}}}}};
}

// Must match the onText and offText given in switchScene.
std::string says(bool on) {
    return on ? "Thing: On" : "Thing: Off";
}

TEST(PreferenceSwitch, TheSwitchFlipsThePreferenceAndSaysWhichWayItIs) {
    // The first pass ends with 0 stored, yet the second expects the default of on: the new scene
    // and the reload must leave the key unset again.
    for (bool defaultOn : {false, true}) {
        SCOPED_TRACE(defaultOn);
        test::TestScene scene;
        platform::Prefs::reload();
        scene.loadJson(switchScene({{"defaultOn", defaultOn}}));
        scene.frame();
        const auto& label = scene.component<platform::Text>("Label");
        auto& setting = scene.component<PreferenceSwitch>("Switch");
        EXPECT_EQ(label.text, says(defaultOn)) << "a key never set reads as the default";
        EXPECT_EQ(PreferenceSwitch::isOn("some_switch", defaultOn), defaultOn);
        setting.Toggle();
        EXPECT_EQ(label.text, says(!defaultOn));
        platform::Prefs::reload();  // written at once: the next start reads it
        // The fallback of -1 keeps a missing key from passing for a stored 0. With the default
        // off, one press stores 1; with it on, 0.
        EXPECT_EQ(platform::Prefs::getInt("some_switch", -1), defaultOn ? 0 : 1);
        EXPECT_EQ(PreferenceSwitch::isOn("some_switch", defaultOn), !defaultOn);
        setting.Toggle();
        EXPECT_EQ(label.text, says(defaultOn));
        EXPECT_EQ(PreferenceSwitch::isOn("some_switch", defaultOn), defaultOn);
    }
}

// A preference edited by hand to something other than 1 or 0 reads as the switch's default, and the next
// press turns it the other way.
TEST(PreferenceSwitch, AValueThatIsNeitherOnNorOffReadsAsTheDefault) {
    for (bool defaultOn : {false, true}) {
        SCOPED_TRACE(defaultOn);
        test::TestScene scene;
        platform::Prefs::reload();
        // Set before the scene loads, so that the label's first text already comes from the odd
        // value.
        platform::Prefs::setInt("some_switch", 7);
        EXPECT_EQ(PreferenceSwitch::isOn("some_switch", defaultOn), defaultOn);
        scene.loadJson(switchScene({{"defaultOn", defaultOn}}));
        scene.frame();
        EXPECT_EQ(scene.component<platform::Text>("Label").text, says(defaultOn));
        scene.component<PreferenceSwitch>("Switch").Toggle();
        // With the default on, 7 reads as on, so the press stores 0 rather than something derived
        // from 7.
        EXPECT_EQ(platform::Prefs::getInt("some_switch"), defaultOn ? 0 : 1);
    }
}

TEST(PreferenceSwitch, ASwitchMissingItsKeyItsTextsOrItsLabelIsALoadError) {
    struct Case {
        const char* name;
        json fields;
        const char* problem;
    } cases[] = {
        {"no key", {{"prefKey", nullptr}}, "/prefKey: names no preference"},
        {"an empty key", {{"prefKey", ""}}, "/prefKey: names no preference"},
        {"no on text", {{"onText", ""}}, "/onText: is empty"},
        {"no off text", {{"offText", nullptr}}, "/offText: is empty"},
        {"no label", {{"label", nullptr}}, "/label: is not wired"},
    };
    // FAIL returns from the whole test, so a case that loads ends the run; a wrong message lets
    // the remaining cases go on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestScene scene;
        try {
            scene.loadJson(switchScene(c.fields));
            FAIL() << "loaded";
        } catch (const platform::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

}  // namespace
