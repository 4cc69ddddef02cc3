#pragma once
// An input sink that writes down what a backend or the key mapper feeds it, one short line per call:
// "down 100 640,360", "key G down", "key Z down at W", "pause", "quit", "press Canvas/Pause".
#include <string>
#include <vector>

#include "platform/backend/InputSink.h"

namespace test {

class RecordingSink : public platform::InputSink {
  public:
    void pointerDown(int id, float x, float y) override { add("down", id, x, y); }
    void pointerMove(int id, float x, float y) override { add("move", id, x, y); }
    void pointerUp(int id, float x, float y) override { add("up", id, x, y); }
    // "key Z down at W" when the key sits where another one does on a US keyboard
    void key(platform::Key key, bool down, platform::Key position) override {
        events.push_back("key " + std::string(platform::keyName(key)) + (down ? " down" : " up") +
                         (position != key ? " at " + std::string(platform::keyName(position)) : ""));
    }
    void appPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
    void quitRequested() override { events.push_back("quit"); }
    void pressButton(const std::string& path) override { events.push_back("press " + path); }
    void gameSpeed(int percent) override { events.push_back("speed " + std::to_string(percent)); }
    void keepPrompts(bool kept) override { events.push_back(kept ? "prompts kept" : "prompts not kept"); }

    std::vector<std::string> events;

  private:
    void add(const char* what, int id, float x, float y) {
        events.push_back(std::string(what) + " " + std::to_string(id) + " " + std::to_string(int(x)) + "," +
                         std::to_string(int(y)));
    }
};

}  // namespace test
