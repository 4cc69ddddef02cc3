#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/SimulatedAdClient.h"
#include "platform/backend/InputSink.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/world/DrawListBuilder.h"
#include "platform/world/World.h"

namespace app {

// One running game: the world with its scene list, loader and pointer events, fed by a backend or a
// scripted run. Input arrives through the InputSink calls between frames.
class GameSession : public platform::InputSink {
  public:
    GameSession(const std::filesystem::path& contentDirectory, glm::vec2 screen);
    ~GameSession() override;

    // Reads the scene list and loads the first scene: by number ("2") or by name, or the list's start
    // scene when empty. Throws ContentError (bad content) or std::runtime_error (no such scene).
    void start(const std::string& scene);
    // The two halves of start(): reading the scene list and finding the scene (throwing as start() does),
    // then loading it.
    const platform::SceneEntry& findStartScene(const std::string& scene);
    void start(const platform::SceneEntry& scene);
    void frame(float realSeconds);

    void setScreen(glm::vec2 screen);
    glm::vec2 screen() const { return screen_; }
    // The screen's pixels per point (Backend::pixelsPerPoint): the player's swipe distance is in points.
    void setPixelsPerPoint(float ratio) { pixelsPerPoint_ = ratio > 0.0f ? ratio : 1.0f; }

    void pointerDown(int pointerId, float x, float y) override;
    void pointerMove(int pointerId, float x, float y) override;
    void pointerUp(int pointerId, float x, float y) override;
    using platform::InputSink::key;
    void key(platform::Key key, bool down, platform::Key position) override;
    void appPause(bool paused) override;
    void quitRequested() override;
    void pressButton(const std::string& path) override { click(path); }
    // The player's game speed, as the assist page sets it (a speed that is none of its choices is ignored).
    void gameSpeed(int percent) override;
    // Whether the move prompts are kept for good, as the assist page sets it.
    void keepPrompts(bool kept) override;
    bool quitting() const { return quitting_; }
    // The window has lost the focus or is minimised: the app is paused.
    bool appPaused() const { return appPaused_; }

    // Presses a button by path; false (with a log line) when there is none, or it is inactive.
    bool click(const std::string& path);
    // Lets the arena's bot play (if the scene has one).
    void setAutoplay(bool on) { autoplay_ = on; }

    platform::World& world() { return world_; }
    platform::SceneManager& scenes() { return scenes_; }
    platform::DrawListBuilder& drawing() { return drawing_; }
    // The pointer's and the keys' way into the UI (which button has the keys' focus).
    platform::EventSystem& events() { return events_; }
    // The process's advertising client, over the simulated network.
    platform::SimulatedAdClient& ads() { return ads_; }
    std::uint64_t frames() const { return frames_; }
    double elapsed() const { return elapsed_; }

  private:
    void applyAutoplay();

    platform::World world_;
    platform::SceneLoader loader_;
    platform::SceneManager scenes_;
    platform::EventSystem events_;
    platform::DrawListBuilder drawing_;
    platform::SimulatedAdClient ads_;
    glm::vec2 screen_;
    float pixelsPerPoint_ = 1.0f;
    bool quitting_ = false;
    bool appPaused_ = false;
    bool autoplay_ = false;
    int autoplayLoad_ = 0;
    std::uint64_t frames_ = 0;
    double elapsed_ = 0.0;
};

}  // namespace app
