#pragma once
// Small scenes around the progression components: an experience bar, a gold counter and a shop, built as
// JSON so that the tests wire them the way scene data does. The fixture starts from a fresh registry and
// keeps the save file in a temporary data directory.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/storage/FileStore.h"
#include "progression/Registry.h"
#include "support/TempDir.h"
#include "support/TestScene.h"

namespace test {

using nlohmann::json;

// A full-screen element of a canvas.
inline json fullScreen() {
    return {{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
}

// The experience bar "Xp" (with its fill, level text, "+" text and level-up sound) and, under the canvas
// "Ui", the level-up panel "Ui/LevelUp" that closes when touched. `fields` patch the XPsystem's fields.
inline json xpBarScene(const json& fields = json::object()) {
    json xp = {{"type", "XPsystem"},
               {"maxBetweenValue", 1000},
               {"speed", 5},
               {"_foreGround", "./Fill"},
               {"_levelTextVisual", "./Level"},
               {"_plusXPtext", "./Plus"},
               {"_aPlusXP", "./Plus"},
               {"_animator", "."},
               {"_levelUP", "Ui/LevelUp"},
               {"lvlUp_sound", "./Sound"}};
    xp.update(fields);
    return {{"objects",
             {{{"name", "Xp"},
               {"components", {xp, {{"type", "Animator"}}}},
               {"children",
                {{{"name", "Fill"}, {"components", {{{"type", "Image"}, {"fillAmount", 0}}}}},
                 {{"name", "Level"}, {"components", {{{"type", "Text"}, {"text", "1"}}}}},
                 {{"name", "Plus"}, {"components", {{{"type", "Text"}}, {{"type", "Animator"}}}}},
                 {{"name", "Sound"}, {"components", {{{"type", "AudioSource"}}}}}}}},
              {{"name", "Ui"},
               {"components", {{{"type", "Canvas"}}}},
               {"children",
                {{{"name", "LevelUp"},
                  {"active", false},
                  {"components", {fullScreen(), {{"type", "Image"}}, {{"type", "LvlUpCloser"}}}}}}}}}}};
}

// The gold counter "Gold" under its own canvas "GoldBar", with its texts, animators and sound.
inline json goldCounterObject(int sceneGold = 0) {
    return {{"name", "GoldBar"},
            {"components", {{{"type", "Canvas"}, {"sortingOrder", -1}}}},
            {"children",
             {{{"name", "Gold"},
               {"components",
                {{{"type", "GOLDsystem"},
                  {"gold", sceneGold},
                  {"_animator", "."},
                  {"_aPlusGold", "./Plus"},
                  {"_PlusGOLDtext", "./Plus"},
                  {"visualiseText", "./Amount"},
                  {"money_sound", "./Money"}},
                 {{"type", "Animator"}}}},
               {"children",
                {{{"name", "Amount"}, {"components", {{{"type", "Text"}}}}},
                 {{"name", "Plus"}, {"components", {{{"type", "Text"}}, {{"type", "Animator"}}}}},
                 {{"name", "Money"}, {"components", {{{"type", "AudioSource"}}}}}}}}}}};
}

// The shop "Ui/Shop" (closed) paying with the gold counter, its count texts "10" and "1", and the plate.
inline json shopObject() {
    return {{"name", "Ui"},
            {"components", {{{"type", "Canvas"}}}},
            {"children",
             {{{"name", "Shop"},
               {"active", false},
               {"components",
                {{{"type", "MiniMagazineController"},
                  {"goldSytem", "GoldBar/Gold"},
                  {"goldBar", "GoldBar"},
                  {"buy_sound", "./Buy"}}}},
               {"children",
                {{{"name", "10"}, {"components", {{{"type", "Text"}, {"text", "0"}}}}},
                 {{"name", "1"}, {"components", {{{"type", "Text"}, {"text", "0"}}}}},
                 {{"name", "Buy"}, {"components", {{{"type", "AudioSource"}}}}},
                 {{"name", "Plate"}, {"components", {{{"type", "Plashka_For_Magazine"}}}}}}}}}}};
}

inline json shopScene(int sceneGold = 0) {
    return {{"objects", {goldCounterObject(sceneGold), shopObject()}}};
}

class ProgressionTest : public testing::Test {
  protected:
    void SetUp() override {
        resetRegistryToInitial();
        platform::storage::setDataDirectory(dataDir.path());
    }
    void TearDown() override {
        resetRegistryToInitial();
        platform::storage::setDataDirectory({});
    }

    // One frame of exactly one physics step.
    void step(int steps = 1) {
        for (int i = 0; i < steps; ++i) scene.frame(platform::Time::fixedDeltaTime);
    }
    std::filesystem::path saveFile() const { return dataDir / "Data.d"; }

    TempDir dataDir;
    TestScene scene;
};

}  // namespace test
