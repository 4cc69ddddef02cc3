// A transform keeps its world placement from the last time it was asked for. These cases read every
// placement first, so that each one is kept, then change the hierarchy and check each object's world
// position and scale against a walk up its parents' local values.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestScene.h"

namespace {

using platform::GameObject;

// The scales differ by axis and the tree is three levels deep, so swapping axes or leaving out a
// level changes the result.
constexpr const char* kScene = R"({"objects": [
    {"name": "Root", "position": [1, 2, 3], "scale": [2, 2, 2], "children": [
        {"name": "Mid", "position": [0, 1, 0], "scale": [0.5, 1, 3], "children": [
            {"name": "Leaf", "position": [4, 0, -2]}]}]},
    {"name": "Other", "position": [-5, 0, 0], "scale": [3, 1, 1], "children": [
        {"name": "OtherChild", "position": [1, 1, 1], "scale": [1, 2, 1]}]},
    {"name": "Lone", "position": [7, 7, 7]}
]})";

// The defaults are the identity: no offset and a scale of one.
struct Placement {
    glm::vec3 position{0.0f}, scale{1.0f};
};

// The world placement from the local values alone, root first.
Placement expectedPlacement(const GameObject& object) {
    std::vector<const GameObject*> chain;
    // Inserting at the front puts the root first, which the loop below needs, as each step uses
    // the scale accumulated above it.
    for (const GameObject* o = &object; o; o = o->parent()) chain.insert(chain.begin(), o);
    Placement p{chain.front()->transform.localPosition(), chain.front()->transform.localScale()};
    for (std::size_t i = 1; i < chain.size(); ++i) {
        // The position must be updated before the scale, since an object's own scale doesn't move
        // it. For Leaf: Root is at (1, 2, 3) with scale 2; Mid lands at (1, 4, 3) with scale (1,
        // 2, 6); Leaf is then at (1 + 4, 4 + 0, 3 - 12) = (5, 4, -9).
        p.position = p.position + p.scale * chain[i]->transform.localPosition();
        p.scale = p.scale * chain[i]->transform.localScale();
    }
    return p;
}

class TransformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene.load(kScene);
        // The order matters: a test below picks the objects by index.
        for (const char* path : {"Root", "Root/Mid", "Root/Mid/Leaf", "Other", "Other/OtherChild", "Lone"})
            objects.push_back(&scene.object(path));
    }
    // Makes the transforms keep their placements. Without this a change might be followed by a
    // first computation, and a placement that wrongly stayed as it was would go unnoticed.
    void readAll() {
        for (const GameObject* o : objects) (void)o->transform.position();
    }
    // Asks for the placement through worldPlacement(), position() and lossyScale(), so that the
    // three ways of reading agree.
    void expectAllPlaced(const std::string& after) {
        for (const GameObject* o : objects) {
            const Placement want = expectedPlacement(*o);
            glm::vec3 position, scale;
            o->transform.worldPlacement(position, scale);
            // The floats are compared exactly, so expectedPlacement has to multiply and add in an
            // order that rounds the same way as the transform.
            EXPECT_EQ(position, want.position) << o->path() << " after " << after;
            EXPECT_EQ(scale, want.scale) << o->path() << " after " << after;
            EXPECT_EQ(o->transform.position(), want.position) << o->path() << " after " << after;
            EXPECT_EQ(o->transform.lossyScale(), want.scale) << o->path() << " after " << after;
        }
    }

    test::TestScene scene;
    std::vector<GameObject*> objects;
};

TEST_F(TransformTest, TheLoadedSceneIsPlacedFromItsParents) {
    expectAllPlaced("the load");
    EXPECT_EQ(scene.object("Root/Mid/Leaf").transform.position(), glm::vec3(5, 4, -9));
}

TEST_F(TransformTest, EveryChangeToTheHierarchyMovesWhatIsBelowIt) {
    GameObject &root = *objects[0], &mid = *objects[1], &leaf = *objects[2], &otherChild = *objects[4],
               &lone = *objects[5];
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The cases build on each other: each starts from the hierarchy left by the one before, so
    // reordering them changes what they cover. Expected values come from the current local values
    // and need no adjusting when a case is added.
    const Case cases[] = {
        {"the root moved",
         [&] {
             root.transform.setLocalPosition({0, 0, 40});
         }},
        {"the root scaled",
         [&] {
             root.transform.setLocalScale({1, 4, 0.25f});
         }},
        {"the middle moved",
         [&] {
             mid.transform.setLocalPosition({3, 3, 3});
         }},
        {"the middle scaled to nothing",
         [&] {
             // With a zero scale everything below falls onto Mid's own position. It is undone
             // before the leaf is placed in world space, which needs a parent scale that can be
             // inverted.
             mid.transform.setLocalScale({0, 0, 0});
         }},
        {"the middle scaled back",
         [&] {
             mid.transform.setLocalScale({1, 2, 1});
         }},
        {"the leaf placed in world space",
         [&] {
             leaf.transform.setPosition({1, 1, 1});
         }},
        {"the middle translated",
         [&] {
             mid.transform.translate({0, -10, 0});
         }},
        {"the middle moved under another parent", [&] { mid.setParent(&otherChild); }},
        {"the middle made a root", [&] { mid.setParent(nullptr); }},
        {"a root put under the leaf", [&] { lone.setParent(&leaf); }},
        {"the leaf's new parent moved",
         [&] {
             mid.transform.setLocalPosition({-1, 0, 8});
         }},
        {"the root switched off and moved",
         [&] {
             root.setActive(false);
             root.transform.setLocalPosition({9, 9, 9});
         }},
        {"the root switched off and on",
         [&] {
             root.setActive(false);
             root.setActive(true);
         }},
        {"a frame of play", [&] { scene.frame(); }},
    };
    for (const Case& c : cases) {
        readAll();
        c.change();
        expectAllPlaced(c.name);
    }
}

// The parent's placement after the child's was read, the child's own moves between, the grandparent
// read in between: any order of reads and changes keeps every placement right.
TEST_F(TransformTest, AnyOrderOfReadsAndChangesKeepsEveryPlacementRight) {
    // Fixed seeds make a failure repeatable, and the message gives seed and step. The scene isn't
    // reloaded between seeds, so each continues from the hierarchy the last one left.
    for (const unsigned seed : {1u, 2u, 3u, 7u, 42u, 1234u}) {
        std::mt19937 random(seed);
        auto pick = [&](std::size_t n) {
            // Both bounds are inclusive, hence n - 1; n must be at least 1.
            return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
        };
        auto value = [&] { return std::uniform_real_distribution<float>(-4.0f, 4.0f)(random); };
        // An object counts as below itself, so the check in case 3 also refuses to make an object
        // its own parent.
        auto isBelow = [](const GameObject* o, const GameObject* ancestor) {
            for (; o; o = o->parent())
                if (o == ancestor) return true;
            return false;
        };
        for (int step = 0; step < 300; ++step) {
            GameObject& o = *objects[pick(objects.size())];
            switch (pick(5)) {
                case 0:
                    o.transform.setLocalPosition({value(), value(), value()});
                    break;
                case 1:
                    o.transform.setLocalScale({value(), value(), value()});
                    break;
                case 2:
                    o.transform.setPosition({value(), value(), value()});
                    break;
                case 3: {
                    // One time in four the object becomes a root, which keeps the tree from
                    // growing into one long chain.
                    GameObject* parent = pick(4) == 0 ? nullptr : objects[pick(objects.size())];
                    // Putting an object under its own descendant would close a loop, and the walks
                    // up the parents would never end.
                    if (!parent || !isBelow(parent, &o)) o.setParent(parent);
                    break;
                }
                default:
                    (void)o.transform.position();
            }
            // Just one random object is read after a step. The others keep whatever they had, so
            // up-to-date and outdated placements stay mixed from step to step.
            const GameObject& checked = *objects[pick(objects.size())];
            const Placement want = expectedPlacement(checked);
            ASSERT_EQ(checked.transform.position(), want.position) << "seed " << seed << " step " << step;
            ASSERT_EQ(checked.transform.lossyScale(), want.scale) << "seed " << seed << " step " << step;
        }
        expectAllPlaced("seed " + std::to_string(seed));
    }
}

TEST_F(TransformTest, ACopyOfAnObjectIsPlacedUnderItsNewParent) {
    // The originals hold their placements when they are copied, so a copy that took these over
    // would show Root's old place in the world.
    readAll();
    GameObject* copy = scene.loader.instantiate(scene.object("Root"), &scene.object("Other"));
    ASSERT_NE(copy, nullptr);
    GameObject* leafCopy = copy->findPath("Mid/Leaf");
    ASSERT_NE(leafCopy, nullptr);
    EXPECT_EQ(leafCopy->transform.position(), expectedPlacement(*leafCopy).position);
    // The copy keeps Root's local values under Other, at (-5, 0, 0) with scale (3, 1, 1). Root's
    // copy is at (-2, 2, 3) with scale (6, 2, 2), Mid's at (-2, 4, 3) with scale (3, 2, 6), and
    // Leaf's at (-2 + 12, 4, 3 - 12) = (10, 4, -9).
    EXPECT_EQ(leafCopy->transform.position(), glm::vec3(10, 4, -9));
    scene.object("Other").transform.setLocalPosition({0, 0, 0});
    EXPECT_EQ(leafCopy->transform.position(), expectedPlacement(*leafCopy).position)
        << "the copy follows its new parent";
    // The list holds just the originals, so this checks that copying, and then moving Other, left
    // them rightly placed.
    expectAllPlaced("a copy");
}

}  // namespace
