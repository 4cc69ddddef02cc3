/*
 * Writes a run down while it is played, standing between the source of input and the game: each
 * input method records its event, then passes it on to game_, whether or not a recording is open.
 * frame() adds the time steps between the events. Writes go to explicit offsets, with bytes_ as
 * the end of the file so far, so that a step can overwrite the end of the last line and make it
 * longer. An fd_ below zero means nothing is being recorded; a failed write brings that about, and
 * the game plays on.
 */
#include "app/RunRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>

#include "platform/core/FloatText.h"
#include "platform/core/Log.h"
#include "platform/storage/FileStore.h"
#include "platform/storage/PlaySettings.h"

namespace app {

// One line of the file, built in place.
class RunRecorder::Line {
  public:
    Line& text(std::string_view s) {
        // Text that doesn't fit is cut at the end of the buffer; the number methods leave the line
        // as it was when theirs doesn't fit.
        const std::size_t n = std::min(s.size(), buffer_.size() - size_);
        std::memcpy(buffer_.data() + size_, s.data(), n);
        size_ += n;
        return *this;
    }
    // The shortest text that reads back as the same number, so a replay gets the very same float.
    Line& number(double value) {
        const auto r = platform::shortestText(buffer_.data() + size_, buffer_.data() + buffer_.size(), value);
        if (r.ec == std::errc{}) size_ = static_cast<std::size_t>(r.ptr - buffer_.data());
        return *this;
    }
    Line& number(int value) {
        const auto r = std::to_chars(buffer_.data() + size_, buffer_.data() + buffer_.size(), value);
        if (r.ec == std::errc{}) size_ = static_cast<std::size_t>(r.ptr - buffer_.data());
        return *this;
    }
    // For the time stamps, where three decimals do. elapsed_ itself is not rounded, so the error
    // doesn't grow from line to line.
    Line& seconds(double value) {
        const auto r = platform::fixedText(buffer_.data() + size_, buffer_.data() + buffer_.size(), value, 3);
        if (r.ec == std::errc{}) size_ = static_cast<std::size_t>(r.ptr - buffer_.data());
        return *this;
    }
    Line& point(glm::vec2 p) {
        return text("[")
            .number(static_cast<double>(p.x))
            .text(",")
            .number(static_cast<double>(p.y))
            .text("]");
    }
    // Every event line opens with its comma and its time.
    Line& event(double elapsed) { return text(",{\"t\":").seconds(elapsed).text(","); }

    const char* data() const { return buffer_.data(); }
    std::size_t size() const { return size_; }

  private:
    std::array<char, 160> buffer_{};
    std::size_t size_ = 0;
};

namespace {

// A steps line always ends with these three characters, and addStep() goes back by this length to
// extend it.
constexpr std::string_view kStepsEnd = "\"}\n";

// A file already there is replaced only when it is a recording.
bool mayReplace(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // A path that cannot be looked up also counts as absent here; opening it then gives the
    // reason.
    if (!std::filesystem::exists(file, ec)) return true;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "cannot record into " + file.string() + ": it is not a file";
        return false;
    }
    std::string readError;
    const auto bytes = platform::storage::readFile(file, &readError);
    // An empty file holds nothing to lose, so it may be replaced too.
    if (bytes && (bytes->empty() ||
                  isRecording(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))))
        return true;
    error = bytes ? file.string() + " is there and is not a recording; choose another file to record into"
                  : readError;
    return false;
}

}  // namespace

RunRecorder::~RunRecorder() {
    close();
}

bool RunRecorder::open(const std::filesystem::path& file, const RecordingHeader& header, std::string& error) {
    close();
    // Must come before ::open, whose O_TRUNC empties the file.
    if (!mayReplace(file, error)) return false;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot record into " + file.string() + ": " + std::generic_category().message(errno);
        return false;
    }
    fd_ = fd;
    file_ = file.string();
    elapsed_ = 0.0;
    bytes_ = 0;
    stepsInLine_ = 0;
    lastLineIsInput_ = false;
    // The header already holds these two settings, so a line is written only once they differ from
    // it.
    gameSpeed_ = header.gameSpeed;
    keepPrompts_ = header.keepPrompts;
    moves_ = {};
    const std::string first = headerLine(header);
    // Uses writeAt() and not put(), so that a failure reaches the caller through `error` instead
    // of becoming a log warning.
    if (const int e = writeAt(0, first.data(), first.size())) {
        error = "cannot record into " + file_ + ": " + std::generic_category().message(e);
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    bytes_ = first.size();
    return true;
}

void RunRecorder::close() {
    if (fd_ < 0) return;
    writeMoves();
    // fd_ is tested again after each write, because a failed one has already closed the file and a
    // second ::close could hit a descriptor opened since.
    if (fd_ >= 0 && put(bytes_, "]\n", 2)) bytes_ += 2;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

// The order is the replay's order: waiting moves and changed settings come before the step of the
// frame that sees them. elapsed_ moves on last, so these lines carry the time at which the frame
// starts. A step without a character of its own is written out as a number.
void RunRecorder::frame(float seconds) {
    if (fd_ < 0) return;
    writeMoves();
    writeGameSpeed();
    writeKeepPrompts();
    if (const char step = stepCharacter(seconds)) {
        addStep(step);
    } else {
        writeExactStep(seconds);
    }
    elapsed_ += seconds;
}

void RunRecorder::addStep(char step) {
    if (stepsInLine_ == 0 && lastLineIsInput_) {
        // the first frame after an input event rides on its line: its end `}` becomes `,"steps":"G"}`
        constexpr std::string_view kOpen = ",\"steps\":\"";
        char tail[kOpen.size() + 1 + kStepsEnd.size()];
        std::memcpy(tail, kOpen.data(), kOpen.size());
        tail[kOpen.size()] = step;
        std::memcpy(tail + kOpen.size() + 1, kStepsEnd.data(), kStepsEnd.size());
        // Steps back over the `}` and line break that end every input line. With bytes_ at 100,
        // the 14 characters go in at 98 and bytes_ becomes 112; the next step then goes in at 109
        // and ends at 113.
        const std::uint64_t at = bytes_ - 2;
        if (!put(at, tail, sizeof tail)) return;
        bytes_ = at + sizeof tail;
        stepsInLine_ = 1;
        return;
    }
    if (stepsInLine_ == 0 || stepsInLine_ >= kStepsPerLine) {
        Line line;
        line.event(elapsed_).text("\"steps\":\"").text(std::string_view(&step, 1)).text(kStepsEnd);
        append(line, false);
        // append() has just set the count to 0; it becomes 1 only if the line was written.
        if (fd_ >= 0) stepsInLine_ = 1;
        return;
    }
    // the line's end moves on by one character: the step and the end again, in one write
    char tail[kStepsEnd.size() + 1];
    tail[0] = step;
    std::memcpy(tail + 1, kStepsEnd.data(), kStepsEnd.size());
    const std::uint64_t at = bytes_ - kStepsEnd.size();
    if (!put(at, tail, sizeof tail)) return;
    bytes_ = at + sizeof tail;
    ++stepsInLine_;
}

void RunRecorder::writeExactStep(float seconds) {
    Line line;
    line.event(elapsed_).text("\"dt\":").number(static_cast<double>(seconds)).text("}\n");
    append(line, false);
}

void RunRecorder::writeGameSpeed() {
    const int speed = platform::PlaySettings::current().gameSpeed;
    if (speed == gameSpeed_) return;
    gameSpeed_ = speed;
    Line line;
    line.event(elapsed_).text("\"gameSpeed\":").number(speed).text("}\n");
    // Marked as input, so the step of this same frame joins the line.
    append(line, true);
}

void RunRecorder::writeKeepPrompts() {
    const bool kept = platform::PlaySettings::current().keepPrompts;
    if (kept == keepPrompts_) return;
    keepPrompts_ = kept;
    Line line;
    line.event(elapsed_).text("\"keepPrompts\":").text(kept ? "true" : "false").text("}\n");
    append(line, true);
}

void RunRecorder::screen(glm::vec2 size) {
    if (fd_ < 0) return;
    writeMoves();
    Line line;
    line.event(elapsed_).text("\"screen\":").point(size).text("}\n");
    append(line, true);
}

void RunRecorder::pointerEvent(const char* kind, int pointerId, glm::vec2 position) {
    Line line;
    line.event(elapsed_).text("\"").text(kind).text("\":").point(position).text(",\"id\":").number(pointerId);
    line.text("}\n");
    append(line, true);
}

void RunRecorder::writeMove(PendingMove& move) {
    move.pending = false;
    pointerEvent("move", move.id, move.position);
}

// Called before any other event is written, so that a held move never lands behind something that
// came after it.
void RunRecorder::writeMoves() {
    for (PendingMove& move : moves_)
        if (move.pending) writeMove(move);
}

void RunRecorder::pointerDown(int pointerId, float x, float y) {
    if (fd_ >= 0) {
        writeMoves();
        pointerEvent("down", pointerId, {x, y});
    }
    game_.pointerDown(pointerId, x, y);
}

void RunRecorder::pointerMove(int pointerId, float x, float y) {
    if (fd_ >= 0) {
        PendingMove* slot = nullptr;
        // A newer move of the same pointer replaces the waiting one: moves to (5, 5) and (9, 9)
        // before one frame leave a single line with (9, 9), though the game gets both. The
        // pointer's own slot is looked for before a free one, or it could fill two. With no slot
        // left the move is written at once.
        for (PendingMove& move : moves_)
            if (move.pending && move.id == pointerId) slot = &move;
        for (std::size_t i = 0; !slot && i < moves_.size(); ++i)
            if (!moves_[i].pending) slot = &moves_[i];
        if (slot) {
            *slot = {pointerId, true, {x, y}};
        } else {
            pointerEvent("move", pointerId, {x, y});
        }
    }
    game_.pointerMove(pointerId, x, y);
}

void RunRecorder::pointerUp(int pointerId, float x, float y) {
    if (fd_ >= 0) {
        writeMoves();
        pointerEvent("up", pointerId, {x, y});
    }
    game_.pointerUp(pointerId, x, y);
}

void RunRecorder::key(platform::Key key, bool down, platform::Key position) {
    if (fd_ >= 0) {
        writeMoves();
        Line line;
        line.event(elapsed_).text(down ? "\"keyDown\":\"" : "\"keyUp\":\"").text(platform::keyName(key));
        // The position is written only when it differs from the key. The piece before leaves its
        // quote open, and the line's end closes it.
        if (position != key) line.text("\",\"at\":\"").text(platform::keyName(position));
        line.text("\"}\n");
        append(line, true);
    }
    game_.key(key, down, position);
}

void RunRecorder::appPause(bool paused) {
    if (fd_ >= 0) {
        writeMoves();
        Line line;
        line.event(elapsed_).text(paused ? "\"app\":\"pause\"}\n" : "\"app\":\"resume\"}\n");
        append(line, true);
    }
    game_.appPause(paused);
}

void RunRecorder::quitRequested() {
    if (fd_ >= 0) {
        writeMoves();
        Line line;
        line.event(elapsed_).text("\"app\":\"quit\"}\n");
        append(line, true);
    }
    game_.quitRequested();
}

void RunRecorder::append(const Line& line, bool input) {
    if (fd_ < 0) return;
    // The counters change only after the whole line is written, so bytes_ never counts a partial
    // one.
    if (!put(bytes_, line.data(), line.size())) return;
    bytes_ += line.size();
    stepsInLine_ = 0;
    lastLineIsInput_ = input;
}

int RunRecorder::writeAt(std::uint64_t offset, const char* data, std::size_t size) {
    // A write may take only part of the data, so the loop goes on from where it stopped. One that
    // takes nothing is reported as a full disk, since returning 0 would mean success.
    while (size > 0) {
        const ssize_t n = ::pwrite(fd_, data, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        data += n;
        size -= static_cast<std::size_t>(n);
        offset += static_cast<std::uint64_t>(n);
    }
    return 0;
}

bool RunRecorder::put(std::uint64_t offset, const char* data, std::size_t size) {
    const int error = writeAt(offset, data, size);
    if (error) fail(error);
    return error == 0;
}

// Closing the file here turns later recording calls into no-ops; what was written before stays on
// disk.
void RunRecorder::fail(int error) {
    // a warning, not one of the game's lines: those are part of the state a replay must end with
    platform::Log::warning("cannot write the recording " + file_ + ": " + std::strerror(error) +
                           "; recording stopped");
    ::close(fd_);
    fd_ = -1;
}

}  // namespace app
