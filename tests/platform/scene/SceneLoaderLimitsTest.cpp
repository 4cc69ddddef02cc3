// Hostile and damaged scene files: every problem is one ContentError line naming the file that holds the
// bad value and the pointer inside that file, and the world stays as it was.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>

#include "platform/scene/ContentError.h"
#include "support/Probe.h"
#include "support/TempDir.h"
#include "support/TestScene.h"

namespace {

// Files of a content folder, by path relative to it; "scenes/s.json" is the scene loaded.
using Files = std::map<std::string, std::string>;

// Loops rather than recursion, so thousands of levels cost the test no stack. Two levels of "["
// and "]" around nothing give "[[]]".
std::string nested(int levels, const std::string& open, const std::string& inner, const std::string& close) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    text += inner;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

// `levels` objects, each the only child of the one before; the innermost carries `innermost` keys.
std::string childChain(int levels, const std::string& innermost = "") {
    // Leaf sits inside the wrappers, so childChain(1) is two objects, C holding Leaf. `innermost`
    // is pasted right after Leaf's name and must begin with a comma unless it is empty.
    return nested(levels, R"({"name": "C", "children": [)", R"({"name": "Leaf")" + innermost + "}", "]}");
}

// Gives count + 1 objects, as Many is one too. The comma goes before each child but the first,
// since JSON allows none at the end.
std::string manyChildren(int count, const std::string& child) {
    std::string text = R"({"name": "Many", "children": [)";
    for (int i = 0; i < count; ++i) text += (i ? "," : "") + child;
    return text + "]}";
}

// The files come from a function rather than a ready map, so the texts of several megabytes exist
// just while their case runs and not from start-up on.
struct HostileCase {
    const char* name;
    std::function<Files()> files;
    const char* file;     // the file the line must name, relative to the content folder
    const char* pointer;  // the pointer it must name (a prefix of it for the deepest ones)
    // Looked for anywhere in the line, so a part of the message is enough.
    const char* problem;
};

// The text is pasted in unparsed: a case may pass several objects, none, or something that is no
// object at all.
std::string scene(const std::string& objects) {
    return R"({"objects": [)" + objects + "]}";
}

// Valid in itself, so in the cases that use it the scene file is to blame. Its Probe is what a
// scene's patch of type Probe lands on.
const std::string kPrefab =
    R"({"name": "P", "components": [{"type": "BoxCollider"}, {"type": "Probe", "counter": 1}],
                                 "children": [{"name": "Eye"}, {"name": "Ear"}]})";

const HostileCase kCases[] = {
    {"NumberBeyondADouble",
     [] {
         // The largest double is about 1.8e308.
         return Files{{"scenes/s.json", scene(R"({"name": "A", "position": [0, 1e400, 0]})")}};
     },
     "scenes/s.json", "/objects/0/position/1", "number out of range"},
    {"FourHundredDigitsInAPrefab",
     [] {
         // Digits without an exponent, so the text reads as an integer but still exceeds a double.
         // The pointer starts at the prefab's own root and not at the scene object that uses it.
         return Files{{"scenes/s.json", scene(R"({"name": "A", "prefab": "p.json"})")},
                      {"prefabs/p.json", R"({"name": "P", "components": [{"type": "Probe", "counter": )" +
                                             std::string(400, '7') + "}]}"}};
     },
     "prefabs/p.json", "/components/0/counter", "number out of range"},
    {"NumberInAnArrayOfTheSceneList",
     [] {
         // The top level is not even a scene object, yet the number is what gets reported.
         return Files{{"scenes/s.json", "[1, 2, -1e999]"}};
     },
     "scenes/s.json", "/2", "number out of range"},
    {"IntegerBeyondAnInt",
     [] {
         // Fits a double but exceeds 2147483647, the largest 32-bit int, so it is the field's type
         // that refuses it.
         return Files{{"scenes/s.json",
                       scene(R"({"name": "A", "components": [{"type": "Probe", "counter": 3000000000}]})")}};
     },
     "scenes/s.json", "/objects/0/components/0/counter", "an integer from"},
    {"NumberBeyondAFloat",
     [] {
         // Fits a double, while the largest float is about 3.4e38.
         return Files{
             {"scenes/s.json", scene(R"({"name": "A", "components": [{"type": "Probe", "amount": 1e39}]})")}};
     },
     "scenes/s.json", "/objects/0/components/0/amount", "within the range of a float"},
    {"PrefabComponentsNotAnArray",
     [] {
         // The scene patches a component, so its list has to be combined with the prefab's, which
         // is an object here. The blame must stay with the prefab.
         return Files{{"scenes/s.json",
                       scene(R"({"name": "A", "prefab": "p.json", "components": [{"type": "Probe"}]})")},
                      {"prefabs/p.json", R"({"name": "P", "components": {"type": "Probe"}})"}};
     },
     "prefabs/p.json", "/components", "expected an array"},
    {"PrefabComponentNotAnObject",
     [] {
         return Files{{"scenes/s.json",
                       scene(R"({"name": "A", "prefab": "p.json", "components": [{"type": "Probe"}]})")},
                      {"prefabs/p.json", R"({"name": "P", "components": [3]})"}};
     },
     "prefabs/p.json", "/components/0", "a component is an object"},
    {"PatchTypeNotAString",
     [] {
         return Files{
             {"scenes/s.json", scene(R"({"name": "A", "prefab": "p.json", "components": [{"type": 5}]})")},
             {"prefabs/p.json", kPrefab}};
     },
     "scenes/s.json", "/objects/0/components/0/type", "expected a type name"},
    {"DeepChildren",
     [] {
         // Deep enough to exhaust the stack of a loader that recursed without a limit. The
         // expected pointer is just the start of the real one.
         return Files{{"scenes/s.json", scene(childChain(20000))}};
     },
     "scenes/s.json", "/objects/0/children/0/children/0", "nested deeper than 64 levels"},
    {"DeepBrackets",
     [] {
         // An array also stands where an object belongs, but the depth is what must be reported.
         return Files{{"scenes/s.json", scene(nested(10000, "[", "", "]"))}};
     },
     "scenes/s.json", "/objects/0/0/0/0", "nested deeper than 64 levels"},
    {"DeepChildrenThroughPrefabs",
     [] {
         // Each file stays under 64 levels by itself; just the sum goes over. A prefab adds 21
         // levels: 20 wrappers and the Leaf. Counting A as 0, the roots of p1, p2 and p3 lie at
         // 21, 42 and 63, so the grandchild of p3's root is at 65.
         Files files{{"scenes/s.json", scene(R"({"name": "A", "prefab": "p0.json"})")}};
         // p0 to p3 each end in an instance of the next file, and p4 ends the chain.
         for (int i = 0; i < 5; ++i)
             files["prefabs/p" + std::to_string(i) + ".json"] =
                 childChain(20, i < 4 ? R"(, "children": [{"name": "In", "prefab": "p)" +
                                            std::to_string(i + 1) + R"(.json"}])"
                                      : "");
         return files;
     },
     "prefabs/p3.json", "/children/0/children/0", "children nest deeper than 64 levels"},
    {"TooManyObjects",
     [] {
         // Two small files multiply: 300 instances of 201 objects, with the scene's own root, make
         // 60301. The limit is passed inside an instance, so the prefab is named.
         return Files{{"scenes/s.json", scene(manyChildren(300, R"({"name": "B", "prefab": "b.json"})"))},
                      {"prefabs/b.json", manyChildren(200, R"({"name": "C"})")}};
     },
     "prefabs/b.json", "/children/", "more than 50000 objects in one scene"},
    {"SceneOverTheSizeLimit",
     [] {
         // Blanks after a complete scene are valid JSON, so the size alone is wrong. No single
         // value is at fault, hence the empty pointer.
         return Files{{"scenes/s.json", scene("") + std::string(9u << 20, ' ')}};
     },
     "scenes/s.json", "", "larger than"},
    {"PrefabOutsideThePrefabsFolder",
     [] {
         // The path leads to a file that exists, the scene itself, so the refusal must come from
         // where it lies and not from its absence.
         return Files{{"scenes/s.json", scene(R"({"name": "A", "prefab": "../scenes/s.json"})")}};
     },
     "scenes/s.json", "/objects/0/prefab", "inside the prefabs folder"},
    {"BadValueInAPrefab",
     [] {
         // The instance is the scene's object 1, but the pointer counts from the prefab's root and
         // must not mention it.
         return Files{
             {"scenes/s.json", scene(R"({"name": "X"}, {"name": "A", "prefab": "p.json"})")},
             {"prefabs/p.json",
              R"({"name": "P", "children": [{"name": "Eye", "components": [{"type": "Probe", "counter": "x"}]}]})"}};
     },
     "prefabs/p.json", "/children/0/components/0/counter", "expected an integer"},
    {"BadChildOfAnInstance",
     [] {
         // Hat is child 0 in the scene's own list, whatever its place beside the prefab's Eye and
         // Ear.
         return Files{
             {"scenes/s.json",
              scene(
                  R"({"name": "A", "prefab": "p.json", "children": [{"name": "Hat", "components": [{"type": "Nope"}]}]})")},
             {"prefabs/p.json", kPrefab}};
     },
     "scenes/s.json", "/objects/0/children/0/components/0/type", "unknown component type"},
    {"BadPatchOfAPrefabComponent",
     [] {
         // The Probe is component 1 in the prefab and 0 in the scene's patch; the pointer follows
         // the scene, where the bad value is written.
         return Files{
             {"scenes/s.json",
              scene(
                  R"({"name": "A", "prefab": "p.json", "components": [{"type": "Probe", "counter": "x"}]})")},
             {"prefabs/p.json", kPrefab}};
     },
     "scenes/s.json", "/objects/0/components/0/counter", "expected an integer"},
    {"UnresolvedReferenceInAPrefab",
     [] {
         // A well-formed string that fails just when the path is looked up, so the place it was
         // written must still be known then.
         return Files{
             {"scenes/s.json", scene(R"({"name": "A", "prefab": "p.json"})")},
             {"prefabs/p.json", R"({"name": "P", "components": [{"type": "Probe", "other": "Nobody"}]})"}};
     },
     "prefabs/p.json", "/components/0/other", "no object at path \"Nobody\""},
    {"LineBreakInATypeName",
     [] {
         // In the raw string \n is JSON's escape and parses to a real line break. The message has
         // to write it as an escape again to stay on one line.
         return Files{
             {"scenes/s.json", scene(R"({"name": "A", "components": [{"type": "Rect\nTransform"}]})")}};
     },
     "scenes/s.json", "/objects/0/components/0/type", "unknown component type \"Rect\\nTransform\""},
    {"LineBreakInAKey",
     [] {
         return Files{{"scenes/s.json", scene(R"({"name": "A", "col\nor": 1})")}};
     },
     "scenes/s.json", "/objects/0/col\\nor", "unknown object key"},
    {"FogNotABool",
     [] {
         return Files{
             {"scenes/s.json", R"({"renderSettings": {"fogColor": [0, 0, 0, 1], "fog": 3}, "objects": []})"}};
     },
     "scenes/s.json", "/renderSettings/fog", "expected true or false"},
    {"CallArgumentBeyondAnInt",
     [] {
         // The target and the call come first and the argument last; 1e300 fits a double but not a
         // float.
         return Files{
             {"scenes/s.json",
              scene(
                  R"({"name": "A", "components": [{"type": "Probe"}, {"type": "Button", "onClick": [{"component": "Probe", "call": "Add", "arg": 1e300}]}]})")}};
     },
     "scenes/s.json", "/objects/0/components/1/onClick/0/arg", "within the range of a float"},
    {"ParticleCountBeyondTheBound",
     [] {
         // The largest 32-bit int, so an integer check lets it through and the bound on the count
         // has to refuse it.
         return Files{
             {"scenes/s.json",
              scene(R"({"name": "A", "components": [{"type": "UiParticles", "count": 2147483647}]})")}};
     },
     "scenes/s.json", "/objects/0/components/0/count", "a count of motes from 0 to 512"},
    {"HugeTypeNameIsCut",
     [] {
         // 2 << 20 is 2097152, the full length that the message gives beside the shortened name.
         return Files{{"scenes/s.json", scene(R"({"name": "A", "components": [{"type": ")" +
                                              std::string(2 << 20, 'T') + R"("}]})")}};
     },
     "scenes/s.json", "/objects/0/components/0/type", "(2097152 bytes)"},
    {"HugeKeyIsCut",
     [] {
         // The key is part of the pointer, so the pointer has to be shortened as well; its first
         // letters are enough to match.
         return Files{
             {"scenes/s.json", scene(R"({"name": "A", ")" + std::string(1 << 20, 'k') + R"(": 1})")}};
     },
     "scenes/s.json", "/objects/0/kkkk", "unknown object key"},
    {"HugeBrokenStringIsCut",
     [] {
         // The string is never closed. Its opening quote and 1048576 letters make the 1048577
         // bytes reported.
         return Files{{"scenes/s.json", R"({"objects": [")" + std::string(1 << 20, 's')}};
     },
     "scenes/s.json", "/objects/0", "sss\u2026 (1048577 bytes)"},
    {"ReferenceIntoAnEmptiedPrefab",
     [] {
         // B asks for a child of A that the prefab does not have. The prefab is named, with its
         // root as the place, though the path is written in the scene.
         return Files{{"scenes/s.json", scene(R"({"name": "A", "prefab": "p.json"},
                                                 {"name": "B", "components": [{"type": "Probe", "other": "A/Eye/Lid"}]})")},
                      {"prefabs/p.json", R"({"name": "P"})"}};
     },
     "prefabs/p.json", "", "no child \"Eye\", which "},
};

// GoogleTest finds this by the argument's type and prints the case by name; otherwise it would
// dump the struct's bytes.
void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.name;
}

class SceneLoaderLimitsTest : public ::testing::TestWithParam<HostileCase> {
  protected:
    void SetUp() override { test::Probe::reset(); }
    void TearDown() override { test::Probe::reset(); }

    void write(const Files& files) {
        for (const auto& [name, text] : files) {
            std::filesystem::create_directories((content / name).parent_path());
            // The temporary stream closes at the end of the statement, so the file is complete
            // before the loader opens it. Binary mode keeps the bytes as given.
            std::ofstream(content / name, std::ios::binary) << text;
        }
        // Made for cases without prefabs too, so that none can fail over a lacking folder instead
        // of its own bad value.
        std::filesystem::create_directories(content.path() / "prefabs");
    }
    // The line of the ContentError that loading the scene throws, or "" when it loads.
    std::string loadError() {
        // Any other type of exception passes through and fails the test.
        try {
            loader.load(content / "scenes/s.json");
        } catch (const platform::ContentError& e) {
            return e.what();
        }
        return "";
    }

    TempDir content;
    test::TestScene scene;
    // Declared last because members are built in order and this one uses both the scene's world
    // and the folder.
    platform::SceneLoader loader{scene.world, content.path()};
};

TEST_P(SceneLoaderLimitsTest, OneLineNamesTheFileAndPointerThatHoldTheBadValue) {
    const HostileCase& c = GetParam();
    write(c.files());
    // Something for the failed load to leave alone: one root named Old, looked for again at the
    // end.
    scene.load(R"({"objects": [{"name": "Old", "components": [{"type": "Probe"}]}]})");

    const std::string line = loadError();

    const std::string file = (content / c.file).string();
    // rfind from position 0 can match just at the start, so this asks whether the line begins with
    // the file and pointer.
    EXPECT_EQ(line.rfind(file + ": " + c.pointer, 0), 0u) << line;
    EXPECT_NE(line.find(c.problem), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_LT(line.size(), 1000u) << "a value echoed from the file is cut: " << line.substr(0, 1000);
    // Fatal on a mismatch, so roots()[0] is not read from an empty list.
    ASSERT_EQ(scene.world.roots().size(), 1u);
    EXPECT_EQ(scene.world.roots()[0]->name, "Old");
}

INSTANTIATE_TEST_SUITE_P(Files, SceneLoaderLimitsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A FIFO would hang the loader and /dev/zero would never end: a prefab is read only from a regular file.
TEST(SceneLoaderPrefabFiles, APrefabThatIsNotARegularFileIsRefusedWithoutWaiting) {
    // The device is reached through a symbolic link and must still be reported as a device: what
    // counts is the link's target.
    struct Case {
        const char* kind;
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"device", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"directory", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
    };
    for (const Case& c : cases) {
        TempDir content;
        std::filesystem::create_directories(content / "prefabs");
        std::filesystem::create_directories(content / "scenes");
        c.make(content / "prefabs/p.json");
        std::ofstream(content / "scenes/s.json") << R"({"objects": [{"name": "A", "prefab": "p.json"}]})";
        test::TestScene scene;
        platform::SceneLoader loader{scene.world, content.path()};
        try {
            loader.load(content / "scenes/s.json");
            // Reached just when load() returns without throwing.
            ADD_FAILURE() << c.kind << " loaded";
        } catch (const platform::ContentError& e) {
            const std::string line = e.what();
            // The scene's reference is blamed here and not the prefab, unlike a bad value inside a
            // prefab that could be read.
            EXPECT_EQ(line.rfind((content / "scenes/s.json").string() + ": /objects/0/prefab: ", 0), 0u)
                << line;
            EXPECT_NE(line.find(std::string("it is a ") + c.kind + ", not a regular file"), std::string::npos)
                << line;
        }
    }
}

}  // namespace
