/*
 * Checks the order in which the world runs lifecycle hooks, and what happens when hooks change the
 * world while it is being walked. Probe components note their hooks in one static journal. Tests
 * load a small JSON scene, run frames and compare the journal, or a part of it, with the expected
 * sequence. A test can also install a reaction, which sees the hooks as they are noted and can
 * switch, move or destroy objects in the middle of a pass. The journal is shared by the probes and
 * keeps growing, so tests that care only about later hooks clear it first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/Probe.h"
#include "support/TestScene.h"

namespace {

using Journal = std::vector<std::string>;

// The reactions below capture locals of a test body by reference, while the scene member outlives
// that body. TearDown runs in between: after the body has ended and before the scene is destroyed.
class WorldTest : public ::testing::Test {
  protected:
    void SetUp() override { test::Probe::reset(); }
    void TearDown() override { test::Probe::reset(); }

    // Pass the suffix with its dot, so that it has to match a whole hook name. The result is -1
    // when nothing matches, and as a left operand of EXPECT_LT that would pass unnoticed; callers
    // therefore check the exact list of that hook first.
    static std::ptrdiff_t firstIndex(const std::string& hookSuffix) {
        const Journal& j = test::Probe::journal();
        auto it =
            std::find_if(j.begin(), j.end(), [&](const std::string& e) { return e.ends_with(hookSuffix); });
        return it == j.end() ? -1 : it - j.begin();
    }
    static std::ptrdiff_t lastIndex(const std::string& hookSuffix) {
        const Journal& j = test::Probe::journal();
        auto it =
            std::find_if(j.rbegin(), j.rend(), [&](const std::string& e) { return e.ends_with(hookSuffix); });
        // Turns a reverse position into a forward index. With five entries and the last match at
        // index 3, the iterator is one step past rbegin, rend minus it is 4, and the result is 3.
        return it == j.rend() ? -1 : (j.rend() - it) - 1;
    }

    test::TestScene scene;
};

// A comes first and acts in the tests below, C is its child, B starts inactive, and D is loaded
// after A, so A can change D before a pass reaches it. D2 is a second probe on D. Moving or
// renaming entries changes the expected journals.
constexpr const char* kThreeObjects = R"({"objects": [
    {"name": "A", "components": [{"type": "Probe"}],
     "children": [{"name": "C", "components": [{"type": "Probe"}]}]},
    {"name": "B", "active": false, "components": [{"type": "Probe"}]},
    {"name": "D", "components": [{"type": "Probe"}, {"type": "Probe", "label": "D2", "enabled": false}]}
]})";

TEST_F(WorldTest, LoadWakesAndEnablesActiveObjectsInFileOrderThenStartsBeforeFirstUpdate) {
    // Loading wakes and enables one component before going on to the next, parent before child,
    // instead of waking the whole scene first. B leaves no entry because its object is inactive.
    // No start appears yet: that waits for the first frame.
    scene.load(kThreeObjects);
    // D2 is disabled: it is woken (its object is active) but not enabled
    EXPECT_EQ(test::Probe::journal(), (Journal{"A.awake", "A.onEnable", "C.awake", "C.onEnable", "D.awake",
                                               "D.onEnable", "D2.awake"}));
    test::Probe::journal().clear();
    scene.frame();
    EXPECT_EQ(test::Probe::only("start"), (Journal{"A.start", "C.start", "D.start"}));
    // Comparing the last start with the first update shows that the start pass is complete before
    // any probe updates, not merely that each probe starts before its own update.
    EXPECT_LT(lastIndex(".start"), firstIndex(".update"));
    EXPECT_EQ(test::Probe::only("update"), (Journal{"A.update", "C.update", "D.update"}));
    EXPECT_LT(lastIndex(".update"), firstIndex(".lateUpdate"));

    test::Probe::journal().clear();
    scene.frame();
    EXPECT_TRUE(test::Probe::only("start").empty()) << "start runs once";
}

// Waking and starting happen once in an object's life, while onEnable and onDisable follow each
// switch. B is therefore left untouched by the load and by a whole frame, and a later off and on
// brings neither awake nor start again.
TEST_F(WorldTest, InactiveObjectIsWokenOnFirstActivationOnly) {
    platform::Time::fixedDeltaTime = 10.0f;  // no physics step in these frames
    scene.load(kThreeObjects);
    scene.frame();
    EXPECT_TRUE(test::Probe::of("B").empty());

    scene.object("B").setActive(true);
    // Both hooks have run by the time setActive() returns; only start is left to the next frame.
    EXPECT_EQ(test::Probe::of("B"), (Journal{"awake", "onEnable"}));
    scene.frame();
    EXPECT_EQ(test::Probe::of("B"), (Journal{"awake", "onEnable", "start", "update", "lateUpdate"}));

    test::Probe::journal().clear();
    scene.object("B").setActive(false);
    scene.object("B").setActive(true);
    scene.frame();
    EXPECT_EQ(test::Probe::of("B"), (Journal{"onDisable", "onEnable", "update", "lateUpdate"}));
}

// Switching off a parent reaches the child through the hierarchy but leaves the child's own flag
// on, which is why C comes back with A. Its routine does not: it is dropped at once, and switching
// A on again does not revive it.
TEST_F(WorldTest, DeactivationDisablesParentThenChildrenAndRoutinesNeverResume) {
    scene.load(kThreeObjects);
    scene.frame();
    auto& child = scene.component<test::Probe>("A/C");
    child.startRoutine(child.Blink());
    test::Probe::journal().clear();

    scene.object("A").setActive(false);
    EXPECT_EQ(test::Probe::journal(), (Journal{"A.onDisable", "C.onDisable"}));
    EXPECT_FALSE(scene.object("A/C").activeInHierarchy());
    EXPECT_TRUE(scene.object("A/C").activeSelf());
    EXPECT_EQ(scene.world.routines().running(), 0u);

    scene.object("A").setActive(true);
    // One second is long enough for a running Blink to note blink-off, as the next test shows, so
    // the missing entry means that the routine is gone and not just waiting.
    scene.run(1.0f);
    EXPECT_TRUE(test::Probe::only("blink-off").empty());
    EXPECT_TRUE(test::Probe::only("awake").empty());
}

// The counterpart of the test above: disabling a component, unlike deactivating its object, stops
// its updates but lets its routines run to their end.
TEST_F(WorldTest, DisabledComponentKeepsItsRoutinesButGetsNoUpdates) {
    scene.load(kThreeObjects);
    scene.frame();
    auto& a = scene.component<test::Probe>("A");
    a.startRoutine(a.Blink());
    // Cleared after startRoutine(), so whatever the routine noted before this point does not show
    // up in the lists below.
    test::Probe::journal().clear();

    a.setEnabled(false);
    EXPECT_EQ(test::Probe::of("A"), (Journal{"onDisable"}));
    scene.run(1.0f);
    EXPECT_EQ(test::Probe::of("A"), (Journal{"onDisable", "blink-off"}));
    EXPECT_FALSE(a.isActiveAndEnabled());

    a.setEnabled(true);
    scene.frame();
    EXPECT_EQ(test::Probe::of("A").back(), "lateUpdate");
}

// D2 was already woken by the load, because its object is active, so enabling it brings onEnable
// and then start, without a second awake.
TEST_F(WorldTest, DisabledAtLoadStartsWhenFirstEnabled) {
    platform::Time::fixedDeltaTime = 10.0f;
    scene.load(kThreeObjects);
    scene.frame();
    auto& d2 = *scene.object("D").components()[1];
    test::Probe::journal().clear();
    d2.setEnabled(true);
    scene.frame();
    EXPECT_EQ(test::Probe::of("D2"), (Journal{"onEnable", "start", "update", "lateUpdate"}));
}

// One case of A switching another object from inside a hook. The target may be a path, as in
// "A/C", while its journal is kept under the probe's own name.
struct PassCase {
    const char* name;
    const char* actorHook;     // when A notes this hook...
    const char* target;        // ...it switches this object...
    bool activate;             // ...on or off
    Journal expectedOfTarget;  // the target's journal over the load and two frames
};

class WorldPassTest : public WorldTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(WorldPassTest, SwitchingObjectsDuringALifecyclePassIsSafe) {
    const PassCase& c = GetParam();
    bool done = false;
    // Installed before the load so that it also catches awake and onEnable. The done flag limits
    // the switch to the first matching hook, since A notes update and fixedUpdate again in the
    // second frame.
    test::Probe::reaction() = [&](test::Probe& p, const std::string& hook) {
        if (done || p.name() != "A" || hook != c.actorHook) return;
        done = true;
        scene.object(c.target).setActive(c.activate);
    };
    scene.load(kThreeObjects);
    scene.frame(0.025f);  // one physics step
    scene.frame(0.025f);
    EXPECT_TRUE(done);
    // The target is a plain char pointer, so it is compared through std::string; comparing two
    // pointers would test addresses instead of text.
    EXPECT_EQ(test::Probe::of(c.target == std::string("A/C") ? "C" : c.target), c.expectedOfTarget);
}

// The lists follow from the order start, fixedUpdate, update, lateUpdate within a frame, with A
// ahead of D. When A hides D in its first update, D has already had start and fixedUpdate but not
// update. When A shows B in that same update, B is woken at once but starts in the second frame,
// so it gets one round of updates. Shown during awake, B gets two rounds. An object hidden before
// the load reaches it is never woken, hence the empty lists.
INSTANTIATE_TEST_SUITE_P(
    Passes, WorldPassTest,
    ::testing::Values(
        PassCase{"AwakeHidesLaterObject", "awake", "D", false, {}},
        PassCase{"AwakeShowsInactiveObject",
                 "awake",
                 "B",
                 true,
                 {"awake", "onEnable", "start", "fixedUpdate", "update", "lateUpdate", "fixedUpdate",
                  "update", "lateUpdate"}},
        PassCase{"OnEnableHidesOwnChild", "onEnable", "A/C", false, {}},
        PassCase{
            "StartHidesLaterObjectBeforeItsStart", "start", "D", false, {"awake", "onEnable", "onDisable"}},
        PassCase{"UpdateHidesLaterObject",
                 "update",
                 "D",
                 false,
                 {"awake", "onEnable", "start", "fixedUpdate", "onDisable"}},
        PassCase{"UpdateShowsObjectWhichStartsNextFrame",
                 "update",
                 "B",
                 true,
                 {"awake", "onEnable", "start", "fixedUpdate", "update", "lateUpdate"}},
        PassCase{"FixedUpdateHidesLaterObject",
                 "fixedUpdate",
                 "D",
                 false,
                 {"awake", "onEnable", "start", "onDisable"}}),
    [](const ::testing::TestParamInfo<PassCase>& info) { return info.param.name; });

// Two nested switches: while A is being switched off, its hook switches C off, and C's hook
// switches A on again. A must end up active. C must stay off by its own flag and note a single
// onDisable, although both its own switch and its parent's would disable it.
TEST_F(WorldTest, ObjectHidingItselfInOnDisableOfItsParentIsSafe) {
    scene.load(kThreeObjects);
    scene.frame();
    test::Probe::reaction() = [&](test::Probe& p, const std::string& hook) {
        if (p.name() == "A" && hook == "onDisable") scene.object("A/C").setActive(false);
        if (p.name() == "C" && hook == "onDisable") scene.object("A").setActive(true);
    };
    test::Probe::journal().clear();
    scene.object("A").setActive(false);
    scene.frame();
    EXPECT_FALSE(scene.object("A/C").activeInHierarchy());
    EXPECT_TRUE(scene.object("A").activeInHierarchy());
    EXPECT_EQ(test::Probe::of("A"),
              (Journal{"onDisable", "onEnable", "fixedUpdate", "update", "lateUpdate"}));
    EXPECT_EQ(test::Probe::of("C"), (Journal{"onDisable"}));
}

// An object that re-parents itself from its onEnable while its old parent's activation walks the
// children: each sibling is still walked once, and the moved object follows its new parent.
struct ReparentCase {
    const char* name;
    const char* newParent;  // nullptr: a root of its own
    Journal expectedOfMover;
};

class WorldReparentTest : public WorldTest, public ::testing::WithParamInterface<ReparentCase> {};

// Mover is the first child, so its leaving shifts the others: Next takes index 0 and Last index 1.
// A walk that simply went on to index 1 would miss Next.
TEST_P(WorldReparentTest, ReparentingFromOnEnableDuringAnActivationSkipsNoSibling) {
    const ReparentCase& c = GetParam();
    scene.load(R"({"objects": [
        {"name": "Shelf", "active": false, "children": [
            {"name": "Mover", "components": [{"type": "Probe"}]},
            {"name": "Next", "components": [{"type": "Probe"}]},
            {"name": "Last", "components": [{"type": "Probe"}]}]},
        {"name": "Elsewhere"},
        {"name": "Hidden", "active": false}
    ]})");
    bool moved = false;
    test::Probe::reaction() = [&](test::Probe& p, const std::string& hook) {
        if (moved || p.name() != "Mover" || hook != "onEnable") return;
        moved = true;
        scene.object("Shelf/Mover").setParent(c.newParent ? &scene.object(c.newParent) : nullptr);
    };
    scene.object("Shelf").setActive(true);
    EXPECT_TRUE(moved);
    for (const char* sibling : {"Next", "Last"}) {
        EXPECT_TRUE(scene.object(std::string("Shelf/") + sibling).activeInHierarchy()) << sibling;
        // The exact list catches both mistakes: a skipped sibling would have an empty journal, and
        // one walked twice could show extra hooks.
        EXPECT_EQ(test::Probe::of(sibling), (Journal{"awake", "onEnable"})) << sibling;
    }
    EXPECT_EQ(test::Probe::of("Mover"), c.expectedOfMover);
}

// Moving under an active parent or to the root brings no further hook. Under Last, which the walk
// has yet to reach, Mover must not be enabled a second time. Only the inactive target adds an
// onDisable.
INSTANTIATE_TEST_SUITE_P(
    Targets, WorldReparentTest,
    ::testing::Values(ReparentCase{"ToAnotherRoot", "Elsewhere", {"awake", "onEnable"}},
                      ReparentCase{"ToARootOfItsOwn", nullptr, {"awake", "onEnable"}},
                      ReparentCase{"UnderALaterSibling", "Shelf/Last", {"awake", "onEnable"}},
                      ReparentCase{"IntoAnInactiveObject", "Hidden", {"awake", "onEnable", "onDisable"}}),
    [](const ::testing::TestParamInfo<ReparentCase>& info) { return info.param.name; });

TEST_F(WorldTest, MakingAnObjectTheChildOfItsOwnDescendantStopsWithAMessage) {
    scene.load(R"({"objects": [{"name": "A", "children": [{"name": "B", "children": [{"name": "C"}]}]}]})");
    // EXPECT_DEATH runs its statement in a child process, so the tree in this process stays as
    // loaded and can be used by the calls that follow.
    EXPECT_DEATH(scene.object("A").setParent(&scene.object("A/B")),
                 "setParent.*loop.*move that child out first");
    EXPECT_DEATH(scene.object("A").setParent(&scene.object("A/B/C")), "setParent.*loop");
    // C moves up from B to A itself, which leaves A with two direct children, B and C.
    scene.object("A/B/C").setParent(&scene.object("A"));
    EXPECT_EQ(scene.object("A").childCount(), 2u) << "a move within the object is no loop";
}

TEST_F(WorldTest, SceneObjectsAreDestroyedButKeptAliveRootsSurvive) {
    scene.load(R"({"objects": [
        {"name": "Keeper", "keepAlive": true, "components": [{"type": "Probe"}],
         "children": [{"name": "Child", "components": [{"type": "Probe"}]}]},
        {"name": "Level", "components": [{"type": "Probe"}]}
    ]})");
    scene.frame();
    scene.world.destroySceneObjects();
    EXPECT_EQ(scene.world.find("Level"), nullptr);
    ASSERT_NE(scene.world.find("Keeper/Child"), nullptr);
    // The two are the probes of Keeper and Child: keepAlive on the root also keeps what hangs
    // below it.
    EXPECT_EQ(scene.world.componentCount(), 2u);
    test::Probe::journal().clear();
    scene.frame();
    EXPECT_EQ(test::Probe::only("update"), (Journal{"Keeper.update", "Child.update"}));
}

TEST_F(WorldTest, FindsObjectsByPathAndTag) {
    scene.load(R"({"objects": [
        {"name": "Player", "tag": "Player", "children": [{"name": "Zuzuze", "children": [{"name": "Eye"}]}]},
        {"name": "Hidden", "tag": "Soul", "active": false}
    ]})");
    EXPECT_EQ(scene.world.find("Player/Zuzuze/Eye")->name, "Eye");
    EXPECT_EQ(scene.world.find("Player/Nobody"), nullptr);
    // A path starts at a root, so the name of a nested object alone finds nothing; findPath()
    // starts at the object itself, and its ".." steps to the parent.
    EXPECT_EQ(scene.world.find("Zuzuze"), nullptr);
    EXPECT_EQ(scene.object("Player/Zuzuze").findPath("../Zuzuze/Eye")->name, "Eye");
    EXPECT_EQ(scene.world.findWithTag("Player")->name, "Player");
    EXPECT_EQ(scene.world.findWithTag("Soul"), nullptr) << "inactive objects are not found by tag";
    EXPECT_EQ(scene.object("Player").child(5), nullptr);
}

// Calls that would free what the frame or a lifecycle pass is walking stop the program with a message
// naming the call to use instead.
struct LockedCallCase {
    const char* name;
    const char* hook;  // when A notes this hook, it makes the call
    void (*call)(test::TestScene&);
    const char* message;  // part of the message on stderr
};

class WorldDeathTest : public WorldTest, public ::testing::WithParamInterface<LockedCallCase> {};

TEST_P(WorldDeathTest, IllegalCallWhileLockedStopsWithAMessage) {
    const LockedCallCase& c = GetParam();
    // Goes through loading, a frame with a physics step and unloading, so that whichever hook a
    // case names comes up. The last call is allowed in itself and is there to make A note
    // onDisable.
    const auto provoke = [&] {
        test::Probe::reaction() = [&](test::Probe& p, const std::string& hook) {
            if (p.name() == "A" && hook == c.hook) c.call(scene);
        };
        scene.load(kThreeObjects);
        scene.frame(0.025f);  // one physics step
        scene.world.destroySceneObjects();
    };
    // The message is a regular expression searched for in the child's stderr, which is why the
    // cases escape the parentheses of function names.
    EXPECT_DEATH(provoke(), c.message);
}

const auto destroyScene = [](test::TestScene& s) { s.world.destroySceneObjects(); };
const auto destroyAll = [](test::TestScene& s) { s.world.destroyAll(); };
const auto loadNow = [](test::TestScene& s) {
    s.scenes.loadNow(platform::SceneEntry{5, "Next", "next.json"});
};
const auto tickAgain = [](test::TestScene& s) { s.world.tick(0.01f); };

INSTANTIATE_TEST_SUITE_P(
    Locked, WorldDeathTest,
    ::testing::Values(
        LockedCallCase{"DestroySceneInUpdate", "update", destroyScene,
                       "destroySceneObjects.*call SceneManager::loadScene\\(\\)"},
        LockedCallCase{"DestroySceneInFixedUpdate", "fixedUpdate", destroyScene, "destroySceneObjects"},
        LockedCallCase{"DestroySceneInAwakeOfALoad", "awake", destroyScene, "destroySceneObjects"},
        LockedCallCase{"DestroySceneInOnDisableOfAnUnload", "onDisable", destroyScene, "destroySceneObjects"},
        LockedCallCase{"DestroyAllInLateUpdate", "lateUpdate", destroyAll, "destroyAll"},
        LockedCallCase{"LoadNowInUpdate", "update", loadNow, "loadNow.*call SceneManager::loadScene\\(\\)"},
        LockedCallCase{"LoadNowInStart", "start", loadNow, "loadNow"},
        LockedCallCase{"TickInUpdate", "update", tickAgain, "World::tick\\(\\) called from inside a frame"}),
    [](const ::testing::TestParamInfo<LockedCallCase>& info) { return info.param.name; });

// loadScene() only notes the wish, which makes it the call to use from inside a hook. The swap is
// done before frame() returns, so the checks need no second frame, and D still gets its part of
// the frame before it is unloaded.
TEST_F(WorldTest, SceneLoadAskedForInUpdateReplacesTheSceneAtTheEndOfTheFrame) {
    scene.scenes.loadIndex();
    bool asked = false;
    test::Probe::reaction() = [&](test::Probe& p, const std::string& hook) {
        if (asked || p.name() != "A" || hook != "update") return;
        asked = true;
        p.world().scenes()->loadScene("RunnerTest");
    };
    scene.load(kThreeObjects);
    EXPECT_FALSE(scene.world.locked());
    scene.frame();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(scene.world.locked());
    EXPECT_EQ(scene.scenes.activeSceneName(), "RunnerTest");
    EXPECT_EQ(scene.world.find("A"), nullptr);
    EXPECT_EQ(test::Probe::of("D").back(), "onDisable") << "the rest of the frame ran before the unload";
}

}  // namespace
