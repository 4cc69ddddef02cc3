/*
 * Fills the control marks of a prompt, such as {jump}, and checks the result in three ways. One
 * test calls ControlsText::fill directly, one walks the JSON content on disk and compares each
 * stored text with its filled format, and one runs a small scene to see the shown text follow a
 * new binding and a change of device. The bindings and the active device are shared by the whole
 * process, so the fixture puts both back after each test.
 */
#include "player/ControlsText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/ContentDirectory.h"
#include "platform/core/InputDevice.h"
#include "platform/ui/Text.h"
#include "player/Controls.h"
#include "support/TestScene.h"

namespace {

using platform::Key;

struct ControlsTextTest : ::testing::Test {
    void TearDown() override {
        ControlSettings::current() = ControlSettings();
        platform::ActiveInputDevice::reset();
    }
};

// Only slot 0 of each control is bound anew, so {jump} still ends with its second key, Up. {hold}
// follows the pad flag, while {slide/pad/or} names the pad inputs even when the flag is false. The
// unknown {fly} and the unclosed {jump stay as written.
TEST_F(ControlsTextTest, MarksAreFilledFromTheControlsAsBound) {
    ControlSettings& controls = ControlSettings::current();
    controls.bind(Control::Jump, false, 0, Key::J);
    controls.bind(Control::Hold, true, 0, Key::PadX);
    struct Case {
        const char* format;
        bool pad;
        const char* filled;
    } cases[] = {
        {"swipe up  \xC2\xB7  {jump}", false, "swipe up  \xC2\xB7  J  \xC2\xB7  Up"},
        {"Tip: swipe up ({jump/or})", false, "Tip: swipe up (J or Up)"},
        {"hold {hold}", true, "hold X button"},
        {"{slide/pad/or} and {slide/keys}", false, "D-pad down or Stick down and S  \xC2\xB7  Down"},
        {"{fly} {jump", false, "{fly} {jump"},
        {"", false, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ControlsText::fill(c.format, c.pad), c.filled) << c.format;
}

// The scenes' texts are written with the first keys, so a prompt shown with the controls as they came is
// not written again (and allocates nothing); each must read as the game fills it in.
TEST_F(ControlsTextTest, EveryControlsTextOfTheContentReadsAsFilledWithTheFirstKeys) {
    int seen = 0;
    // A lambda cannot name itself, so it gets itself as the last argument to recurse into
    // children. The void return type is what lets ASSERT_TRUE be used inside.
    const auto check = [&](const nlohmann::json& object, const std::string& file, const auto& self) -> void {
        if (!object.is_object()) return;
        if (object.contains("components")) {
            const nlohmann::json* shown = nullptr;
            const nlohmann::json* format = nullptr;
            for (const nlohmann::json& c : object["components"]) {
                if (c.value("type", "") == "Text") shown = &c;
                if (c.value("type", "") == "ControlsText") format = &c;
            }
            if (format) {
                ++seen;
                // A failure here leaves only this call: the children of this object are skipped,
                // and the walk goes on with the next object.
                ASSERT_TRUE(shown && shown->contains("text")) << file;
                EXPECT_EQ((*shown)["text"].get<std::string>(),
                          ControlsText::fill((*format)["format"].get<std::string>(), false))
                    << file << ": " << object.value("name", "");
            }
        }
        if (object.contains("children"))
            for (const nlohmann::json& child : object["children"]) self(child, file, self);
    };
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(platform::ContentDirectory::path())) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // With exceptions turned off, a file that does not parse gives a discarded value, which
        // the next line skips.
        const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
        if (document.is_discarded()) continue;
        if (document.contains("objects"))
            for (const nlohmann::json& object : document["objects"])
                check(object, entry.path().string(), check);
        // The document itself may be a single object with components, so it is checked as well as
        // its "objects" list.
        check(document, entry.path().string(), check);
    }
    // Without this the test would pass with nothing compared, for example if no content text were
    // found.
    EXPECT_GT(seen, 0);
}

TEST_F(ControlsTextTest, ARebindingOrAControllerShowsAtOnce) {
    test::TestScene scene;
    scene.load(R"({"objects": [{"name": "Prompt", "components": [
        {"type": "Text", "text": "swipe up  \u00b7  W  \u00b7  Up"},
        {"type": "ControlsText", "text": ".", "format": "swipe up  \u00b7  {jump}"}]}]})");
    scene.frame();
    platform::Text& text = scene.component<platform::Text>("Prompt");
    EXPECT_EQ(text.text, "swipe up  \xC2\xB7  W  \xC2\xB7  Up");
    // The new key reaches the text on the next frame, so a frame is run before each check.
    ControlSettings::current().bind(Control::Jump, false, 0, Key::Semicolon);
    scene.frame();
    EXPECT_EQ(text.text, "swipe up  \xC2\xB7  ;  \xC2\xB7  Up");
    platform::ActiveInputDevice::use(platform::InputDevice::Gamepad);
    scene.frame();
    EXPECT_EQ(text.text, "swipe up  \xC2\xB7  D-pad up  \xC2\xB7  Stick up");
}

}  // namespace
