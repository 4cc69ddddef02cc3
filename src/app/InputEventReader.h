#pragma once
// The event words of input scripts and recordings, each read by one entry of one table: an event is an
// object with its time "t" and one word, and the two formats take the words they share the same way.
//   both        down, move, up (a raw contact), keyDown, keyUp (with "at": the key's place, when it is
//               another key's on a US keyboard), app
//   scripts     swipe, hold, rub (gestures), click (a button by path), key (a press)
//   recordings  screen (the window's new size), dt (one frame's step), gameSpeed (the player's new game
//               speed, in percent), keepPrompts (the prompt assist switched, true or false), and "steps"
//               beside any word but dt
// A bad event throws std::runtime_error, one line: "FILE: /INDEX[/WORD]: problem".
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/backend/InputEvent.h"

namespace app {

class InputEventReader {
  public:
    enum class Format { Script, Recording };
    // A script's gestures start at the centre of `screen` and step once a frame of `frameSeconds`; a
    // recording's "steps" and "dt" go to `steps`, and its events are due before the frame they come before.
    InputEventReader(Format format, const std::string& file, std::vector<platform::TimedInput>& out,
                     glm::vec2 screen = {}, float frameSeconds = 0.0f, std::vector<float>* steps = nullptr);

    // Reads the element at `index` of the file's array.
    void read(const nlohmann::json& event, std::size_t index);

  private:
    struct Word;
    static std::span<const Word> words();

    [[noreturn]] void fail(const std::string& problem) const;
    bool takes(const Word& word) const;
    void checkKeys(const nlohmann::json& event, const Word* word) const;
    void readTime(const nlohmann::json& event);
    void readSteps(const nlohmann::json& value);
    void add(platform::InputEvent event, double at);
    void addPointer(platform::InputEvent::Kind kind, double at, glm::vec2 position);
    double gestureSeconds(const nlohmann::json& value) const;
    glm::vec2 point(const nlohmann::json& value) const;
    platform::Key keyOf(const nlohmann::json& value) const;
    platform::Key positionOf(const nlohmann::json& event, platform::Key key);

    void swipe(const nlohmann::json& value, const nlohmann::json& event);
    void hold(const nlohmann::json& value, const nlohmann::json& event);
    void rub(const nlohmann::json& value, const nlohmann::json& event);
    void pointer(const nlohmann::json& value, const nlohmann::json& event);
    void click(const nlohmann::json& value, const nlohmann::json& event);
    void keyPress(const nlohmann::json& value, const nlohmann::json& event);
    void keyChange(const nlohmann::json& value, const nlohmann::json& event);
    void app(const nlohmann::json& value, const nlohmann::json& event);
    void screen(const nlohmann::json& value, const nlohmann::json& event);
    void frameStep(const nlohmann::json& value, const nlohmann::json& event);
    void gameSpeed(const nlohmann::json& value, const nlohmann::json& event);
    void keepPrompts(const nlohmann::json& value, const nlohmann::json& event);

    Format format_;
    const std::string& file_;
    std::vector<platform::TimedInput>& out_;
    glm::vec2 centre_;
    float frame_;
    std::vector<float>* steps_;
    // the event being read
    std::size_t index_ = 0;
    const char* key_ = nullptr;  // the key whose value is wrong, if any
    double time_ = 0.0;
};

// The script's pointer, apart from the mouse (0), fingers (1+) and the keyboard's finger (100).
inline constexpr int kScriptPointerId = 200;

}  // namespace app
