/*
 * Lets the player change the shared PlaySettings and carries each change into the engine, the
 * labels and the settings file. A button alters one value in PlaySettings::current() and then
 * calls changed(), which applies, redraws and saves in that order. load() is the way in from the
 * file: it replaces the current settings as a whole and applies them, without needing a page
 * object.
 */
#include "frontend/AssistPage.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/PlaySettings.h"
#include "platform/ui/Text.h"

using platform::PlaySettings;

void AssistPage::describe(platform::Schema<AssistPage>& s) {
    s.ref("mainPage", &AssistPage::mainPage)
        .ref("gameSpeedLabel", &AssistPage::gameSpeedLabel)
        .ref("keepPromptsLabel", &AssistPage::keepPromptsLabel)
        .ref("reduceMotionLabel", &AssistPage::reduceMotionLabel)
        .ref("textSizeLabel", &AssistPage::textSizeLabel)
        .ref("note", &AssistPage::note)
        .call("Open", &AssistPage::Open)
        .call("Close", &AssistPage::Close)
        .call("GameSpeed", &AssistPage::GameSpeed)
        .call("KeepPrompts", &AssistPage::KeepPrompts)
        .call("ReduceMotion", &AssistPage::ReduceMotion)
        .call("TextSize", &AssistPage::TextSize);
}

void AssistPage::apply(const PlaySettings& settings) {
    // Both targets are static, so the values hold for the whole program and not just for this
    // page.
    platform::Time::playSpeed = settings.timeScale();
    platform::Text::sizeScale = settings.textScale();
}

void AssistPage::load(std::string& warning) {
    // Cleared first so that a message from an earlier load cannot pass for one about this file.
    warning.clear();
    PlaySettings& settings = PlaySettings::current();
    // An empty file name means there is nothing to read: the settings go back to their defaults
    // and no warning is given.
    settings = PlaySettings::file().empty() ? PlaySettings{}
                                            : platform::readPlaySettings(PlaySettings::file(), warning);
    apply(settings);
}

void AssistPage::start() {
    show();
}

void AssistPage::Open() {
    if (mainPage) mainPage->setActive(false);
    gameObject().setActive(true);
    // Redraws at each opening, so the labels do not depend on what start() showed earlier.
    show();
}

void AssistPage::Close() {
    gameObject().setActive(false);
    if (mainPage) mainPage->setActive(true);
}

void AssistPage::GameSpeed() {
    PlaySettings& s = PlaySettings::current();
    s.gameSpeed = PlaySettings::nextGameSpeed(s.gameSpeed);
    changed();
}

void AssistPage::KeepPrompts() {
    PlaySettings::current().keepPrompts = !PlaySettings::current().keepPrompts;
    changed();
}

void AssistPage::ReduceMotion() {
    PlaySettings::current().reduceMotion = !PlaySettings::current().reduceMotion;
    changed();
}

void AssistPage::TextSize() {
    PlaySettings& s = PlaySettings::current();
    s.textSize = PlaySettings::nextTextSize(s.textSize);
    changed();
}

// The engine and the labels follow the new value before the file is written, so a failed write
// costs only the saving: it is logged and the change stays in force.
void AssistPage::changed() {
    apply(PlaySettings::current());
    show();
    // With no file name the change lives in memory only.
    if (PlaySettings::file().empty()) return;
    std::string error;
    if (!platform::writePlaySettings(PlaySettings::file(), PlaySettings::current(), error))
        platform::Log::warning(error);
}

void AssistPage::show() {
    const PlaySettings& s = PlaySettings::current();
    auto onOff = [](bool on) { return on ? std::string("On") : std::string("Off"); };
    if (gameSpeedLabel) gameSpeedLabel->text = "Game speed: " + std::to_string(s.gameSpeed) + "%";
    if (keepPromptsLabel) keepPromptsLabel->text = "Keep the move prompts: " + onOff(s.keepPrompts);
    if (reduceMotionLabel) reduceMotionLabel->text = "Reduce motion: " + onOff(s.reduceMotion);
    if (textSizeLabel) textSizeLabel->text = "Text size: " + std::to_string(s.textSize) + "%";
    // Worked out again after every switch, since any of them may change what assisted() answers.
    if (note)
        note->text = s.assisted() ? "Assist is on: awards are paid in full, board rows get an \"assist\" tag "
                                    "and do not open the next level"
                                  : "Assist is off";
}

SOULRUN_COMPONENT(AssistPage)
