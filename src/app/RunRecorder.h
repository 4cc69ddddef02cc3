#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include <glm/vec2.hpp>

#include "app/Recording.h"
#include "platform/backend/InputSink.h"

namespace app {

// Writes a run as it is played (the format is in Recording.h): it sits in front of the game's input and
// passes every call on, and the loop tells it each frame's step before the frame runs and each new screen
// size. After open() it allocates nothing. Each event reaches the file whole, in one write, as the game
// receives it; a frame's step is added to the open steps line in place (the line's end is written again),
// so a game killed or crashing at any moment leaves every frame it started and every input it got.
// A failed write stops the recording with one warning in the log, and the game plays on.
class RunRecorder final : public platform::InputSink {
  public:
    explicit RunRecorder(platform::InputSink& game) : game_(game) {}
    ~RunRecorder() override;
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // Creates the file and writes the header; false with a one-line reason. A file already there is only
    // replaced when it is a recording too, so a mistyped name never wipes a save file or a script.
    bool open(const std::filesystem::path& file, const RecordingHeader& header, std::string& error);
    // Writes what is pending and the closing bracket.
    void close();
    bool recording() const { return fd_ >= 0; }

    // Before each frame, with the real seconds the game is given. A game speed or prompt assist the player
    // changed in the frame before is written first, so that the frames from there on replay with it.
    void frame(float seconds);
    // When the screen changes size, before the game is told.
    void screen(glm::vec2 size);

    void pointerDown(int pointerId, float x, float y) override;
    void pointerMove(int pointerId, float x, float y) override;
    void pointerUp(int pointerId, float x, float y) override;
    using platform::InputSink::key;
    void key(platform::Key key, bool down, platform::Key position) override;
    void appPause(bool paused) override;
    void quitRequested() override;
    // Passed on unwritten: a window, the only thing that records, has no press by path.
    void pressButton(const std::string& path) override { game_.pressButton(path); }
    // Passed on: the recorder writes the speed the game plays at, whoever set it.
    void gameSpeed(int percent) override { game_.gameSpeed(percent); }
    void keepPrompts(bool kept) override { game_.keepPrompts(kept); }

  private:
    static constexpr std::size_t kStepsPerLine = 120;
    static constexpr std::size_t kMaxPointers = 16;

    struct PendingMove {
        int id = 0;
        bool pending = false;
        glm::vec2 position{0.0f};
    };

    class Line;

    void pointerEvent(const char* kind, int pointerId, glm::vec2 position);
    void writeMove(PendingMove& move);
    void writeMoves();
    void addStep(char step);
    void writeExactStep(float seconds);
    void writeGameSpeed();
    void writeKeepPrompts();
    // `input`: the line is an input event, on which the next frame's step may ride.
    void append(const Line& line, bool input);
    // 0, or the error number of a write that failed.
    int writeAt(std::uint64_t offset, const char* data, std::size_t size);
    bool put(std::uint64_t offset, const char* data, std::size_t size);
    void fail(int error);

    platform::InputSink& game_;
    int fd_ = -1;
    std::string file_;
    double elapsed_ = 0.0;
    std::uint64_t bytes_ = 0;      // the file's size
    std::size_t stepsInLine_ = 0;  // steps in the last line
    bool lastLineIsInput_ = false;
    int gameSpeed_ = 100;       // the percent the file's frames run at so far
    bool keepPrompts_ = false;  // the file's frames so far keep the move prompts
    // Moves of one pointer within a frame reach the game as one update, so only the last is written.
    std::array<PendingMove, kMaxPointers> moves_{};
};

}  // namespace app
