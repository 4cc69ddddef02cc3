/*
 * Checks the backend that runs without a window or sound: it accepts frames, counts them and hands
 * back the last draw list and voices. A frame arrives either as finished lists or as an object
 * that builds them on request. Until the run is ended the backend refers to the caller's data, so
 * that data has to stay alive; ending the run makes copies that outlast it.
 */
#include "platform/backend/headless/HeadlessBackend.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(HeadlessBackendTest, HasAScreenAndShowsTheLastFrameButDrawsAndPlaysNothing) {
    HeadlessBackend backend;
    std::string error;
    BackendOptions options;
    ASSERT_TRUE(backend.open(options, error)) << error;
    EXPECT_EQ(backend.screenSize(), glm::ivec2(1280, 720));
    EXPECT_TRUE(backend.lastDrawList().boxes.empty()) << "before the first frame nothing is drawn";
    // A named list, not a temporary, because the backend still reads it after present returns.
    const DrawList empty;
    backend.present(empty);
    backend.submitAudio({});
    EXPECT_EQ(backend.presentedFrames(), 1);
    EXPECT_TRUE(backend.lastDrawList().boxes.empty());
    // There is no image to save, so the call fails and the reason names the requested file.
    EXPECT_FALSE(backend.screenshot("out.png", error));
    EXPECT_NE(error.find("out.png"), std::string::npos);

    DrawList frame;
    frame.boxes.push_back(BoxInstance{glm::mat4(2.0f), glm::vec4(1, 0, 0, 1)});
    backend.present(frame);
    const VoiceState voice{7};
    backend.submitAudio(std::span(&voice, 1));
    ASSERT_EQ(backend.lastDrawList().boxes.size(), 1u);
    EXPECT_EQ(backend.lastDrawList().boxes[0].color, glm::vec4(1, 0, 0, 1));
    frame.boxes[0].color = glm::vec4(0, 1, 0, 1);
    EXPECT_EQ(backend.lastDrawList().boxes[0].color, glm::vec4(0, 1, 0, 1))
        << "the backend shows the presented list itself, not a copy made each frame";
    ASSERT_EQ(backend.lastVoices().size(), 1u);
    EXPECT_EQ(backend.lastVoices()[0].id, 7u);

    // Opening again with a zero width must fail without touching the size set by the first,
    // successful open.
    options.width = 0;
    EXPECT_FALSE(backend.open(options, error));
    EXPECT_EQ(backend.screenSize(), glm::ivec2(1280, 720)) << "a refused size keeps the screen it had";
}

// A run's drawing goes with its game session; what the run showed last stays for whoever ran it.
TEST(HeadlessBackendTest, TheLastFrameOutlivesTheDrawingOnceTheRunIsOver) {
    HeadlessBackend backend;
    // Held by pointer so the test can destroy both lists while the backend lives on.
    auto frame = std::make_unique<DrawList>();
    frame->boxes.push_back(BoxInstance{glm::mat4(3.0f), glm::vec4(0, 0, 1, 1)});
    auto voices = std::make_unique<std::vector<VoiceState>>(2, VoiceState{9});
    backend.present(*frame);
    backend.submitAudio(*voices);
    // Has to come before the resets, since this is when the lists are copied; afterwards there
    // would be nothing left to copy from.
    backend.endRun();
    frame.reset();
    voices.reset();
    ASSERT_EQ(backend.lastDrawList().boxes.size(), 1u);
    EXPECT_EQ(backend.lastDrawList().boxes[0].color, glm::vec4(0, 0, 1, 1));
    ASSERT_EQ(backend.lastVoices().size(), 2u);
    EXPECT_EQ(backend.lastVoices()[1].id, 9u);
    // The originals are gone by now, so a second end must not read them again.
    backend.endRun();
    EXPECT_EQ(backend.lastDrawList().boxes.size(), 1u) << "ending twice keeps the copy";
}

// A frame whose lists count how often they are made.
class CountingFrame final : public FrameContent {
  public:
    // Returns its own member by reference, so later changes to the list show through until the
    // backend has a copy.
    const DrawList& drawList() override {
        ++drawListsMade;
        return list;
    }
    std::span<const VoiceState> voices() override {
        ++voicesMade;
        return voicesOfFrame;
    }
    DrawList list;
    std::vector<VoiceState> voicesOfFrame;
    int drawListsMade = 0;
    int voicesMade = 0;
};

// Nothing is drawn headless, so a frame's lists are made only when someone looks at them, once a frame.
TEST(HeadlessBackendTest, AFrameIsBuiltOnlyWhenItsListsAreAskedFor) {
    HeadlessBackend backend;
    CountingFrame frame;
    frame.list.boxes.push_back(BoxInstance{glm::mat4(1.0f), glm::vec4(1, 1, 0, 1)});
    frame.voicesOfFrame.push_back(VoiceState{4});
    // The same object passed three times counts as three frames.
    for (int i = 0; i < 3; ++i) backend.takeFrame(frame);
    EXPECT_EQ(backend.presentedFrames(), 3);
    EXPECT_EQ(frame.drawListsMade, 0) << "frames nobody looked at build nothing";
    EXPECT_EQ(frame.voicesMade, 0);

    ASSERT_EQ(backend.lastDrawList().boxes.size(), 1u);
    EXPECT_EQ(backend.lastDrawList().boxes[0].color, glm::vec4(1, 1, 0, 1));
    EXPECT_EQ(frame.drawListsMade, 1) << "asked twice in a frame, built once";
    EXPECT_EQ(frame.voicesMade, 0) << "the voices are made apart from the draw list";
    ASSERT_EQ(backend.lastVoices().size(), 1u);
    EXPECT_EQ(backend.lastVoices()[0].id, 4u);
    EXPECT_EQ(frame.voicesMade, 1);

    // Taking a frame drops the lists built for the one before, even when it is the same object, so
    // the next look raises the count from 1 to 2.
    backend.takeFrame(frame);
    backend.lastDrawList();
    EXPECT_EQ(frame.drawListsMade, 2) << "a new frame is built again when asked";

    const DrawList presented;
    // This frame is replaced before anyone looks at it, so it is never built and the count stays
    // at 2.
    backend.takeFrame(frame);
    backend.present(presented);
    EXPECT_TRUE(backend.lastDrawList().boxes.empty()) << "a list presented outright replaces the kept frame";
    EXPECT_EQ(frame.drawListsMade, 2);

    // Nobody has looked at this frame either, so endRun has to build it itself, the third time,
    // before copying. Clearing the frame's list afterwards then leaves the kept box in place.
    backend.takeFrame(frame);
    backend.endRun();
    EXPECT_EQ(frame.drawListsMade, 3) << "the end of the run keeps the last frame's lists";
    frame.list.boxes.clear();
    EXPECT_EQ(backend.lastDrawList().boxes.size(), 1u) << "as a copy of its own";
}

}  // namespace
}  // namespace platform
