/*
 * Loads JSON scenes into a test world and checks the objects, components, references and button
 * calls that come out. Scenes are given as JSON text inside a test or as fixture files, and the
 * test component Probe notes its lifecycle hooks in a static journal, so a test can tell what ran
 * and in which order. Probe's state and RenderSettings are shared by the whole process, which is
 * why the fixture resets Probe around a test and why a test clears the journal just before the
 * action it measures. A parameterised suite feeds in files that have to be refused; the other
 * tests cover fields, prefabs, template copies and render settings.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/FixtureContent.h"
#include "support/Probe.h"
#include "support/TestScene.h"

namespace {

using Journal = std::vector<std::string>;

class SceneLoaderTest : public ::testing::Test {
  protected:
    // The journal is reached through static calls and outlives a test, so it is reset on both
    // sides: entries left by one test would break the exact journal comparisons of the next.
    void SetUp() override { test::Probe::reset(); }
    void TearDown() override { test::Probe::reset(); }

    test::FixtureContent content;  // before the scene, whose loader reads the content folder
    test::TestScene scene;
};

// One file that has to be refused, with what its message must contain. The problem is looked for
// anywhere in the line, so it may be a mere fragment, such as "Plain" for the missing component.
struct BrokenCase {
    const char* file;
    const char* pointer;  // empty: the problem is with the file as a whole
    const char* problem;
};

class SceneLoaderErrorTest : public SceneLoaderTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(SceneLoaderErrorTest, OneLineNamesFilePointerAndProblemAndTheWorldStaysAsItWas) {
    const BrokenCase& c = GetParam();
    // A good scene goes in first, so that there is something to lose. Its fog is on, which differs
    // from the default, so a loader that reset or replaced the render settings before it failed
    // would show in the fog check below.
    scene.load(
        R"({"renderSettings": {"fog": true}, "objects": [{"name": "Old", "components": [{"type": "Probe"}]}]})");
    // Loading "Old" has already journalled its waking; from here on the journal holds only what
    // the broken file causes.
    test::Probe::journal().clear();
    const std::string file = test::fixture(std::string("platform/broken/") + c.file);
    try {
        scene.loader.load(file);
        // FAIL returns from the test, so the checks below run only after a refusal. An exception
        // of another type is not caught here and fails the test too.
        FAIL() << "loaded " << c.file;
    } catch (const platform::ContentError& e) {
        const std::string line = e.what();
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        // With a start position of 0, rfind compares only at the beginning of the line, so a
        // result of 0 means that the line starts with the file's path.
        EXPECT_EQ(line.rfind(file, 0), 0u) << line;
        // The pointer has to stand between ": " and ": ", so it must match whole. For
        // "/objects/0/prefab", a message about "/objects/0/prefab/name" would not do.
        if (*c.pointer) {
            EXPECT_NE(line.find(std::string(": ") + c.pointer + ": "), std::string::npos) << line;
        }
        EXPECT_NE(line.find(c.problem), std::string::npos) << line;
    }
    EXPECT_TRUE(test::Probe::journal().empty()) << "nothing of the broken file ran";
    // This one is an ASSERT because the next line indexes the first root.
    ASSERT_EQ(scene.world.roots().size(), 1u);
    EXPECT_EQ(scene.world.roots()[0]->name, "Old");
    EXPECT_EQ(scene.world.componentCount(), 1u);
    EXPECT_TRUE(platform::RenderSettings::fog);
    // This is the first frame "Old" lives through, so its start comes now, ahead of update. The
    // absence of awake shows that the object was not taken down and built again by the failed
    // load.
    scene.frame();
    EXPECT_EQ(test::Probe::journal(), (Journal{"Old.start", "Old.update", "Old.lateUpdate"}));
}

// Pointers count from zero and lead to the offending key or value:
// "/objects/0/children/1/components/0/type" is the type of the first component on the second child
// of the first object. A reference that cannot be resolved is reported at the field that holds it.
INSTANTIATE_TEST_SUITE_P(
    Files, SceneLoaderErrorTest,
    ::testing::Values(
        BrokenCase{"bad-json.json", "", "invalid JSON"},
        BrokenCase{"unknown-type.json", "/objects/0/components/0/type", "unknown component type \"Nope\""},
        BrokenCase{"unknown-field.json", "/objects/0/components/0/bogus", "unknown field \"bogus\""},
        BrokenCase{"wrong-type.json", "/objects/0/components/0/counter", "expected an integer"},
        BrokenCase{"unresolved-path.json", "/objects/0/components/0/other",
                   "no object at path \"Nobody/Here\""},
        BrokenCase{"missing-component.json", "/objects/0/components/0/other", "Plain"},
        BrokenCase{"unknown-call.json", "/objects/0/components/1/onClick/0/call",
                   "Probe has no operation \"Nope\""},
        BrokenCase{"call-not-a-name.json", "/objects/0/components/1/onClick/0/component",
                   "expected a component type name"},
        BrokenCase{"nested-child.json", "/objects/0/children/1/components/0/type", "unknown component"},
        BrokenCase{"short-position.json", "/objects/1/position", "expected an array of 3 numbers"},
        BrokenCase{"unknown-key.json", "/objects/0/rotation", "unknown object key"},
        BrokenCase{"missing-prefab.json", "/objects/0/prefab", "the prefab cannot be read"},
        BrokenCase{"set-by-component.json", "/objects/0/children/0/components/0/woken",
                   "Probe.woken is set by the component itself in awake(), so a value here would be lost"},
        BrokenCase{"trigger-body.json", "/objects/0/components/0/isTrigger",
                   "a character body cannot be a trigger volume"},
        BrokenCase{"no-such-file.json", "", "cannot open the file"}),
    [](const auto& info) {
        // GoogleTest wants names made of letters, digits and underscores, unique within the suite,
        // so the file name is turned into one without its hyphens and extension.
        std::string n = info.param.file;
        return n.substr(0, n.find('.')) == "bad-json" ? std::string("BadJson") : [&] {
            std::string out;
            // Set at the start and after a hyphen, so the next character becomes a capital:
            // "unknown-type.json" is cut to "unknown-type", 'u' gives 'U', the hyphen is dropped,
            // 't' gives 'T', and the result is "UnknownType".
            bool up = true;
            for (char ch : n.substr(0, n.find('.'))) {
                if (ch == '-') {
                    up = true;
                    continue;
                }
                out += up ? static_cast<char>(std::toupper(ch)) : ch;
                up = false;
            }
            return out;
        }();
    });

TEST_F(SceneLoaderTest, FieldsReferencesAndCallsAreSetFromTheFile) {
    // A refers to B, which comes later in the file, and B refers back to A, so references can be
    // set only once both objects exist. B's "comment" key has to pass without an unknown-field
    // error.
    scene.load(R"({"objects": [
        {"name": "A", "tag": "Player", "position": [1, 2, 3], "scale": [2, 2, 2],
         "components": [{"type": "Probe", "counter": 4, "amount": 1.5, "flag": true, "other": "B",
                         "targets": ["B", "./Child", "."]},
                        {"type": "Button", "onClick": [{"target": "B", "component": "Probe", "call": "Add", "arg": 3},
                                                       {"component": "Probe", "call": "Scale", "arg": 2},
                                                       {"target": "B", "component": "Probe", "call": "Blink"}]}],
         "children": [{"name": "Child", "active": false}]},
        {"name": "B", "components": [{"type": "Probe", "other": "A", "comment": "designer's note"}]}
    ]})");
    auto& a = scene.component<test::Probe>("A");
    auto& b = scene.component<test::Probe>("B");
    EXPECT_EQ(a.counter, 4);
    EXPECT_EQ(a.amount, 1.5f);
    EXPECT_TRUE(a.flag);
    EXPECT_EQ(a.other, &b);
    EXPECT_EQ(b.other, &a);
    // The three path forms: "B" is looked up from the scene's roots, "./Child" from the object
    // that carries the component, and "." is that object itself.
    ASSERT_EQ(a.targets.size(), 3u);
    EXPECT_EQ(a.targets[1], &scene.object("A/Child"));
    EXPECT_EQ(a.targets[2], &scene.object("A"));
    EXPECT_EQ(scene.object("A").tag, "Player");
    // Child has no position of its own, so the parent's scale has nothing to stretch: 2 * 0 plus
    // (1, 2, 3) leaves it at its parent's position.
    EXPECT_EQ(scene.object("A/Child").transform.position(), glm::vec3(1, 2, 3));
    EXPECT_FALSE(scene.object("A/Child").activeSelf());

    scene.frame();
    ASSERT_TRUE(scene.events.click(scene.object("A")));
    // One click runs the three calls in A's list. Those with target B reach B's Probe, taking its
    // counter from 0 to 3; the call without a target goes to the button's own object. There amount
    // ends as the argument 2, not as 1.5 * 2, so Scale stores its argument.
    EXPECT_EQ(b.counter, 3);
    EXPECT_EQ(a.amount, 2.0f) << "an integer argument serves a float operation";
    EXPECT_EQ(test::Probe::only("blink-on"), (Journal{"B.blink-on"})) << "a routine operation is started";
}

TEST_F(SceneLoaderTest, DerivedTypesTakeTheFieldsTheirBaseShows) {
    // Text and RawImage both take color and raycastTarget beside a field of their own, text or
    // texture; CharacterBody takes center and size beside stepOffset. A key that a type did not
    // know would make the load throw.
    scene.load(R"({"objects": [
        {"name": "Body", "components": [{"type": "CharacterBody", "center": [0, 1, 0], "size": [0.5, 2, 0.5],
                                         "stepOffset": 0.3}]},
        {"name": "Label", "components": [{"type": "Text", "text": "Go", "color": [1, 0, 0, 1],
                                          "raycastTarget": true}]},
        {"name": "Picture", "components": [{"type": "RawImage", "color": [0, 1, 0, 0.5], "raycastTarget": false,
                                            "texture": "sky.png"}]}
    ]})");
    const auto& body = scene.component<platform::CharacterBody>("Body");
    EXPECT_EQ(body.center(), glm::vec3(0, 1, 0));
    EXPECT_EQ(body.size(), glm::vec3(0.5f, 2, 0.5f));
    EXPECT_FLOAT_EQ(body.stepOffset, 0.3f);
    const auto& label = scene.component<platform::Text>("Label");
    EXPECT_EQ(label.color, glm::vec4(1, 0, 0, 1));
    EXPECT_TRUE(label.raycastTarget);
    const auto& picture = scene.component<platform::RawImage>("Picture");
    EXPECT_EQ(picture.color, glm::vec4(0, 1, 0, 0.5f));
    EXPECT_FALSE(picture.raycastTarget);
    EXPECT_EQ(picture.texture, "sky.png");
}

TEST_F(SceneLoaderTest, PrefabInstanceOverridesKeysAndPatchesComponents) {
    scene.loadJson(nlohmann::json::parse(R"({"objects": [
        {"name": "P1", "prefab": "runner.json", "position": [5, 0, 0],
         "components": [{"type": "Probe", "counter": 7}, {"type": "Button"}],
         "children": [{"name": "Hat"}]}
    ]})"));
    // The instance gives only a name, a position, a Probe counter, a Button and the child Hat. The
    // tag, the label, the amount, the box size and Eye are not in the text above, so they have to
    // come from the prefab.
    auto& p = scene.object("P1");
    EXPECT_EQ(p.tag, "Player");
    EXPECT_EQ(p.transform.localPosition(), glm::vec3(5, 0, 0));
    auto& probe = scene.component<test::Probe>("P1");
    // The instance's Probe entry patches the prefab's Probe instead of replacing it: counter is
    // the 7 given here, while label and amount keep the prefab's values.
    EXPECT_EQ(probe.counter, 7);
    EXPECT_EQ(probe.label, "base");
    EXPECT_EQ(probe.amount, 2.5f);
    EXPECT_EQ(scene.component<platform::BoxCollider>("P1").size(), glm::vec3(1, 2, 1));
    EXPECT_NE(p.getComponent<platform::Button>(), nullptr);
    // Children are added to those of the prefab, not put in their place: Eye from the prefab and
    // Hat from the instance make two.
    EXPECT_EQ(p.childCount(), 2u);
    EXPECT_NE(p.findChild("Eye"), nullptr);
    EXPECT_NE(p.findChild("Hat"), nullptr);
}

TEST_F(SceneLoaderTest, InstantiateCopiesATemplateWithReferencesIntoTheCopy) {
    scene.load(R"({"objects": [
        {"name": "Player", "components": [{"type": "Probe", "label": "player"}]},
        {"name": "Pool"},
        {"name": "Templates", "children": [
            {"name": "Block", "active": false, "position": [0, 0, 10],
             "components": [{"type": "Probe", "label": "block", "other": "./Part", "targets": ["Player", "./Part", ".."]}],
             "children": [{"name": "Part", "components": [{"type": "Probe", "label": "part"}]}]}
        ]}
    ]})");
    platform::GameObject& original = scene.object("Templates/Block");
    scene.component<test::Probe>("Templates/Block").counter = 99;  // play-time state is not copied
    test::Probe::journal().clear();

    // The copy goes under a different parent than the template has, so that a path which climbs
    // with ".." gives a different answer for the copy and for the original.
    platform::GameObject* copy = scene.loader.instantiate(original, &scene.object("Pool"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), &scene.object("Pool"));
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform.localPosition(), glm::vec3(0, 0, 10));
    auto* probe = copy->getComponent<test::Probe>();
    ASSERT_NE(probe, nullptr);
    // The counter is 0 and not 99, so the copy is made from what the scene file said about the
    // template, not from the live component.
    EXPECT_EQ(probe->counter, 0);
    // The same path "./Part" yields a component for the field other and an object for an entry of
    // targets. In both it is read from the copy; pointing at the template's Part would tie each
    // copy to the original.
    EXPECT_EQ(probe->other, copy->findChild("Part")->getComponent<test::Probe>());
    EXPECT_NE(probe->other, scene.object("Templates/Block/Part").getComponent<test::Probe>());
    ASSERT_EQ(probe->targets.size(), 3u);
    EXPECT_EQ(probe->targets[0], &scene.object("Player"))
        << "a path outside the template names the scene's object";
    EXPECT_EQ(probe->targets[1], copy->findChild("Part"));
    // ".." is the parent of the copy, so it gives Pool here, where the template's own entry means
    // Templates.
    EXPECT_EQ(probe->targets[2], &scene.object("Pool"));
    EXPECT_TRUE(test::Probe::journal().empty()) << "an inactive copy is not woken";

    // Activating the copy wakes the whole subtree, parent first, and an object gets both awake and
    // onEnable before its child gets either.
    copy->setActive(true);
    EXPECT_EQ(test::Probe::journal(),
              (Journal{"block.awake", "block.onEnable", "part.awake", "part.onEnable"}));
    // The copy keeps the template's name without a suffix, so it is found as "Pool/Block", and
    // waking it has not replaced its component.
    EXPECT_EQ(scene.object("Pool/Block").getComponent<test::Probe>(), probe);
}

TEST_F(SceneLoaderTest, RenderSettingsComeFromTheSceneFile) {
    scene.load(R"({"renderSettings": {"fog": true, "fogColor": [0.1, 0.2, 0.3, 1], "fogEndDistance": 90},
                   "objects": []})");
    EXPECT_TRUE(platform::RenderSettings::fog);
    EXPECT_EQ(platform::RenderSettings::fogColor, glm::vec4(0.1f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(platform::RenderSettings::fogEndDistance, 90.0f);
    // The settings are static and would otherwise carry over from the scene before, so a load
    // without a renderSettings key must put the defaults back.
    scene.load(R"({"objects": []})");
    EXPECT_FALSE(platform::RenderSettings::fog) << "a scene without settings gets the defaults";
}

}  // namespace
