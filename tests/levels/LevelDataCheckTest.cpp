// Level data that cannot work fails the load with one line naming the file, the JSON pointer and the fault.
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/ContentError.h"
#include "support/TestScene.h"

namespace {

// One scene text and the JSON pointer its load error must carry; name only labels the row in a
// failure message.
struct Case {
    const char* name;
    const char* scene;
    const char* pointer;  // "" for a scene that loads
};

// Pointer indexes count from 0 at each level: in the first row T is object 0, B0 its child 0 and M
// the child 0 of that. That row lists one block, so only number 0 would be valid and 1 fails; the
// last row lists two, and the same number loads. Markers come before the block list in the text,
// so their range is known only once the rest has been read. Finishes 0 and 6 are rejected, while 5
// loads.
const Case kCases[] = {
    {"a marker naming a block past the list",
     R"({"objects": [
       {"name": "T", "active": false, "children": [{"name": "B0", "children": [
         {"name": "M", "components": [{"type": "TriggerForCreateBlock", "numberBlock": 1}]}]}]},
       {"name": "D", "components": [{"type": "DataBlockOfWorld", "blocks": ["T/B0"]}]},
       {"name": "G", "components": [{"type": "GenerationWORLD", "dataBlocks": "D"}]}]})",
     "/objects/0/children/0/children/0/components/0/numberBlock"},
    {"a marker naming block -1",
     R"({"objects": [
       {"name": "T", "active": false, "children": [{"name": "B0"}, {"name": "B1", "children": [
         {"name": "M", "components": [{"type": "TriggerForCreateBlock", "numberBlock": -1}]}]}]},
       {"name": "D", "components": [{"type": "DataBlockOfWorld", "blocks": ["T/B0", "T/B1"]}]},
       {"name": "G", "components": [{"type": "GenerationWORLD", "dataBlocks": "D"}]}]})",
     "/objects/0/children/1/children/0/components/0/numberBlock"},
    {"a level without blocks",
     R"({"objects": [{"name": "D", "components": [{"type": "DataBlockOfWorld", "blocks": []}]}]})",
     "/objects/0/components/0/blocks"},
    {"a track without its block list",
     R"({"objects": [{"name": "G", "components": [{"type": "GenerationWORLD"}]}]})",
     "/objects/0/components/0/dataBlocks"},
    {"checkpoint flags of another length",
     R"({"objects": [{"name": "C", "components": [{"type": "CheckPointSystem", "checkPoints": [".", "."],
        "boolCheckPoints": [false]}]}]})",
     "/objects/0/components/0/boolCheckPoints"},
    {"a finish of level 6",
     R"({"objects": [{"name": "F", "components": [{"type": "WinCondition", "level": 6}]}]})",
     "/objects/0/components/0/level"},
    {"a finish of level 0",
     R"({"objects": [{"name": "F", "components": [{"type": "WinCondition", "level": 0}]}]})",
     "/objects/0/components/0/level"},
    {"a sound level: markers in range, matching checkpoints, level 5",
     R"({"objects": [
       {"name": "T", "active": false, "children": [{"name": "B0", "children": [
         {"name": "M", "components": [{"type": "TriggerForCreateBlock", "numberBlock": 1}]}]}, {"name": "B1"}]},
       {"name": "D", "components": [{"type": "DataBlockOfWorld", "blocks": ["T/B0", "T/B1"]}]},
       {"name": "G", "components": [{"type": "GenerationWORLD", "dataBlocks": "D"}]},
       {"name": "C", "components": [{"type": "CheckPointSystem", "checkPoints": ["."], "boolCheckPoints": [false]}]},
       {"name": "F", "components": [{"type": "WinCondition", "level": 5}]}]})",
     ""},
};

TEST(LevelDataCheckTest, FaultsNameTheFileAndThePointer) {
    for (const Case& c : kCases) {
        // All rows share one test, so the trace is what tells which of them failed.
        SCOPED_TRACE(c.name);
        test::TestScene scene;
        try {
            scene.load(c.scene);
            // Reached only when the load did not throw, which is right just for the row with an
            // empty pointer.
            EXPECT_STREQ(c.pointer, "") << "the load should have failed";
        } catch (const platform::ContentError& e) {
            const std::string line = e.what();
            // rfind from position 0 can match only at the start, so this is a prefix test. The ":
            // " after the pointer keeps a longer pointer, such as one into an element of blocks,
            // from passing for blocks itself.
            EXPECT_EQ(line.rfind(std::string("test scene: ") + c.pointer + ": ", 0), 0u) << line;
            EXPECT_EQ(line.find('\n'), std::string::npos);
            EXPECT_TRUE(scene.world.roots().empty()) << "a failed load leaves the world as it was";
        }
    }
}

// The counterpart to the faults above: a check made too strict for the real levels shows up here.
// Each level gets a fresh scene, and a failure is recorded without stopping the loop, so one bad
// level does not hide the next.
TEST(LevelDataCheckTest, EveryStoryLevelLoads) {
    for (const char* name : {"DawnColonnade", "CrystalHollow", "LanternRoad", "SunkenCliffs", "EmberSpire"}) {
        test::TestScene scene;
        EXPECT_NO_THROW(scene.loadScene(name)) << name;
    }
}

}  // namespace
