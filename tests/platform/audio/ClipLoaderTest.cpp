/*
 * Checks how sound files get from a folder into the mixer: all at once, one per call, or when a
 * frame's voices first name them. Each test fills a temporary folder with copies of one real sound
 * and with files that are not sounds, then asks the mixer which clips it has. The log is
 * redirected into a temporary file, so the tests can also count warnings: a broken clip may cost
 * one line and one attempt, however often it is named. The last test loads the game's real content
 * instead.
 */
#include "platform/audio/ClipLoader.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace platform {
namespace {

// The conversion step handed to the loader, reduced to a plain copy. It ignores the integer
// argument and never fails, so these tests depend on finding and decoding files, not on
// resampling.
bool keepAsItIs(const DecodedSound& sound, int, std::vector<float>& samples, int& channels, std::string&) {
    samples = sound.samples;
    channels = sound.channels;
    return true;
}

// The loader's warnings, as the log writes them on stderr.
class ClipLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(folder / "audio");
        written_ = std::tmpfile();
        Log::stream = written_;
    }
    // The log goes back to stderr before the file is closed, so that it never holds a closed
    // stream.
    void TearDown() override {
        Log::stream = stderr;
        std::fclose(written_);
    }
    // Returns everything logged since SetUp, however often it is called. The final seek puts the
    // position back at the end, so later warnings are appended, and C requires such a call between
    // reading and writing the same stream.
    std::string warnings() {
        std::fflush(written_);
        std::rewind(written_);
        std::string text;
        for (int c; (c = std::fgetc(written_)) != EOF;) text += static_cast<char>(c);
        std::fseek(written_, 0, SEEK_END);
        return text;
    }
    // The same valid sound under any name, so a clip that fails to load does so for its place or
    // name and not its contents.
    void copyClip(const std::string& name) {
        std::filesystem::copy_file(SOULRUN_CONTENT_DIR "/audio/jump.wav", folder / ("audio/" + name));
    }

    TempDir folder;
    Mixer mixer{48000};

  private:
    std::FILE* written_ = nullptr;
};

// The .txt file holds no sound either, yet it must cause no warning, because it is not taken for a
// clip at all.
TEST_F(ClipLoaderTest, LoadsTheFolderAndWarnsOnceOfAClipItCannotRead) {
    copyClip("jump.wav");
    std::ofstream(folder / "audio/broken.wav") << "not a sound";
    std::ofstream(folder / "audio/notes.txt") << "not a clip either";
    ClipLoader clips(mixer, (folder / "audio").string(), keepAsItIs);
    clips.loadAll();
    EXPECT_NE(mixer.findClip("jump.wav"), nullptr);
    EXPECT_EQ(mixer.findClip("broken.wav"), nullptr);
    const std::string broken = (folder / "audio/broken.wav").string();
    EXPECT_EQ(warnings().rfind("soulrun: " + broken + ": ", 0), 0u) << warnings();
    EXPECT_EQ(warnings().find("notes.txt"), std::string::npos) << warnings();

    // frames that name it again are not slowed by a second try, nor is the line written again
    const std::string name = "broken.wav";
    // The voice keeps a pointer to the name, so the string has to outlive it.
    VoiceState voice;
    voice.clip = &name;
    const std::string once = warnings();
    for (int frame = 0; frame < 3; ++frame) clips.loadNamed(std::span<const VoiceState>(&voice, 1));
    EXPECT_EQ(warnings(), once);
    EXPECT_EQ(std::count(once.begin(), once.end(), '\n'), 1);
}

// The folder is empty when loadAll runs, so only loadNamed can have brought the clip in.
TEST_F(ClipLoaderTest, AClipAddedLaterIsLoadedWhenAFrameFirstNamesIt) {
    ClipLoader clips(mixer, (folder / "audio").string(), keepAsItIs);
    clips.loadAll();
    copyClip("later.wav");
    const std::string name = "later.wav";
    VoiceState voice;
    voice.clip = &name;
    clips.loadNamed(std::span<const VoiceState>(&voice, 1));
    EXPECT_NE(mixer.findClip("later.wav"), nullptr);
    EXPECT_EQ(warnings(), "");
}

// The file itself decodes; the failure comes from the conversion. Its problem text is returned
// after the file's path, so the caller gets one complete line.
TEST_F(ClipLoaderTest, AConversionThatFailsIsTheFilesLine) {
    copyClip("jump.wav");
    ClipLoader clips(mixer, (folder / "audio").string(),
                     [](const DecodedSound&, int, std::vector<float>&, int&, std::string& problem) {
                         problem = "more than two channels";
                         return false;
                     });
    std::string error;
    EXPECT_FALSE(clips.load("jump.wav", error));
    EXPECT_EQ(error, (folder / "audio/jump.wav").string() + ": more than two channels");
}

// Stores the address of the string, so callers must pass a named one that lives as long as the
// voice; a temporary would leave the pointer dangling.
VoiceState voiceOf(const std::string& clip, bool playing) {
    VoiceState voice;
    voice.clip = &clip;
    voice.playing = playing;
    return voice;
}

// b.wav is loaded first through a playing voice, so the calls to loadNext must pass over it and
// take a.wav, b-broken.wav and c.wav in turn. c.wav still being absent after the first two proves
// that a call does not load ahead.
TEST_F(ClipLoaderTest, TheFolderCanBeLoadedOneClipACallInNameOrder) {
    for (const char* name : {"c.wav", "a.wav", "b.wav"}) copyClip(name);
    std::ofstream(folder / "audio/b-broken.wav") << "not a sound";
    std::ofstream(folder / "audio/notes.txt") << "not a clip";
    ClipLoader clips(mixer, (folder / "audio").string(), keepAsItIs);
    const std::string playing = "b.wav";
    const VoiceState voice = voiceOf(playing, true);
    EXPECT_EQ(clips.loadNamed(std::span<const VoiceState>(&voice, 1), ClipLoader::Voices::playing), 1);

    // each call decodes one clip the mixer lacks: b.wav is in already, the broken one is tried once
    const struct {
        const char* tried;
        bool decodes;
        bool cStillOut;
    } steps[] = {{"a.wav", true, true}, {"b-broken.wav", false, true}, {"c.wav", true, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.tried);
        // True means that a file was tried, not that it decoded: the broken one returns true as
        // well.
        EXPECT_TRUE(clips.loadNext());
        EXPECT_EQ(mixer.findClip(step.tried) != nullptr, step.decodes);
        EXPECT_EQ(mixer.findClip("c.wav") == nullptr, step.cStillOut);
    }
    // Asked twice, to show that the end is lasting and the broken clip is not picked up again.
    EXPECT_FALSE(clips.loadNext());
    EXPECT_FALSE(clips.loadNext());
    const std::string lines = warnings();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
    EXPECT_NE(lines.find("b-broken.wav"), std::string::npos) << lines;
}

// The return value counts the clips loaded by that call. The playing filter takes loud.wav, the
// same call again finds nothing new, and without the filter quiet.wav follows.
TEST_F(ClipLoaderTest, OnlyThePlayingVoicesClipsWhenAskedSo) {
    copyClip("quiet.wav");
    copyClip("loud.wav");
    ClipLoader clips(mixer, (folder / "audio").string(), keepAsItIs);
    const std::string quiet = "quiet.wav", loud = "loud.wav";
    const VoiceState voices[] = {voiceOf(quiet, false), voiceOf(loud, true)};
    EXPECT_EQ(clips.loadNamed(voices, ClipLoader::Voices::playing), 1);
    EXPECT_NE(mixer.findClip("loud.wav"), nullptr);
    EXPECT_EQ(mixer.findClip("quiet.wav"), nullptr);
    EXPECT_EQ(clips.loadNamed(voices, ClipLoader::Voices::playing), 0);
    EXPECT_EQ(clips.loadNamed(voices), 1);
    EXPECT_NE(mixer.findClip("quiet.wav"), nullptr);
}

// The clip of every AudioSource in a content document, however deep its object.
void collectClips(const nlohmann::json& node, std::set<std::string>& clips) {
    if (node.is_object()) {
        // The type falls back to an empty string when absent, and a clip that is not a string is
        // skipped, so objects of other shapes pass through without an exception.
        if (node.value("type", "") == "AudioSource" && node.contains("clip") && node["clip"].is_string())
            clips.insert(node["clip"].get<std::string>());
        // The search goes on into every value, including those of an AudioSource, so nesting depth
        // does not matter.
        for (const auto& [key, value] : node.items()) collectClips(value, clips);
    } else if (node.is_array()) {
        for (const auto& value : node) collectClips(value, clips);
    }
}

// Gathers the clip names from the scene and prefab files and checks each against the content's
// audio folder, so a misspelt or missing sound fails here and not in silence during play.
TEST_F(ClipLoaderTest, EveryClipTheScenesPlayIsInTheContentAndDecodes) {
    std::set<std::string> named;
    for (const char* folder : {"scenes", "prefabs"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 std::filesystem::path(SOULRUN_CONTENT_DIR) / folder)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            collectClips(nlohmann::json::parse(in), named);
        }
    }
    // Guards against an empty or partial search, with which the loop at the end would pass without
    // checking anything.
    ASSERT_TRUE(named.contains("music_menu.ogg") && named.contains("ui_click.wav"));
    ClipLoader clips(mixer, SOULRUN_CONTENT_DIR "/audio", keepAsItIs);
    clips.loadAll();
    // Stricter than the names alone: a clip that no scene uses must decode as well.
    EXPECT_EQ(warnings(), "");
    for (const std::string& name : named) EXPECT_NE(mixer.findClip(name), nullptr) << name;
}

}  // namespace
}  // namespace platform
