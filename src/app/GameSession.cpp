#include "app/GameSession.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <stdexcept>

#include "arena/ArenaBot.h"
#include "platform/core/Application.h"
#include "platform/core/Keyboard.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/ContentError.h"
#include "platform/storage/PlaySettings.h"
#include "player/Controls.h"

namespace app {

namespace {
// A finger's tap takes a button it misses by a little: each button's touch area is at least this many
// points across and up (a phone's laid-out buttons are smaller than a fingertip).
constexpr float kFingerTargetPoints = 44.0f;
}  // namespace

GameSession::GameSession(const std::filesystem::path& contentDirectory, glm::vec2 screen)
    : loader_(world_, contentDirectory), scenes_(world_, loader_), events_(world_), screen_(screen) {
    events_.screenSize = screen;
    platform::AdClient::setCurrent(&ads_);
    platform::Application::resetQuit();
    // the ad network's notifications arrive between frames, while the scene that asked for them is still
    // there, and before a scene load asked for in this frame replaces it
    world_.setEndOfFrame([this] {
        ads_.deliverNotifications(platform::Time::unscaledDeltaTime);
        scenes_.processPending();
    });
}

GameSession::~GameSession() {
    world_.destroyAll();
    if (platform::AdClient::current() == &ads_) platform::AdClient::setCurrent(nullptr);
}

void GameSession::start(const std::string& scene) {
    start(findStartScene(scene));
}

void GameSession::start(const platform::SceneEntry& scene) {
    scenes_.loadNow(scene);
}

const platform::SceneEntry& GameSession::findStartScene(const std::string& scene) {
    scenes_.loadIndex();
    const platform::SceneEntry* entry = nullptr;
    if (scene.empty()) {
        entry = scenes_.startScene();
    } else {
        int number = 0;
        const auto [end, error] = std::from_chars(scene.data(), scene.data() + scene.size(), number);
        entry = (error == std::errc{} && end == scene.data() + scene.size()) ? scenes_.entry(number)
                                                                             : scenes_.entry(scene);
    }
    if (!entry) {
        std::string known;
        for (const auto& s : scenes_.scenes())
            known += (known.empty() ? "" : ", ") + std::to_string(s.number) + " " + s.name;
        throw std::runtime_error("no scene \"" + scene + "\" in the scene list (scenes: " + known + ")");
    }
    return *entry;
}

void GameSession::setScreen(glm::vec2 screen) {
    screen_ = screen;
    events_.screenSize = screen;
}

void GameSession::frame(float realSeconds) {
    applyAutoplay();
    platform::Application::pollBrowser();
    // how far a touch or the mouse must move to swipe rather than hold is the player's to set, in points:
    // on a phone's page of three pixels a point, ten pixels are a finger's wobble, and a tap or hold would
    // turn into a drag
    events_.dragThreshold = ControlSettings::current().swipePixels() * pixelsPerPoint_;
    events_.touchTarget = kFingerTargetPoints * pixelsPerPoint_;
    world_.tick(realSeconds);
    platform::Keyboard::endFrame();
    if (platform::Application::quitAsked()) {
        platform::Application::resetQuit();
        quitRequested();
    }
    // the run's clock, which input scripts are timed by, goes at the game's speed: a script plays the same
    // run at any speed, in more frames
    elapsed_ += realSeconds * platform::Time::playSpeed;
    ++frames_;
}

void GameSession::applyAutoplay() {
    // each scene loaded while autoplay is on gets its bots switched on once, a level played again too
    if (!autoplay_ || autoplayLoad_ == scenes_.loadCount()) return;
    autoplayLoad_ = scenes_.loadCount();
    ArenaBot::switchOnIn(world_);
}

void GameSession::pointerDown(int id, float x, float y) {
    events_.pointerDown(id, {x, y});
}
void GameSession::pointerMove(int id, float x, float y) {
    events_.pointerMove(id, {x, y});
}
void GameSession::pointerUp(int id, float x, float y) {
    events_.pointerUp(id, {x, y});
}
// The game's keys go by what they type (menus, letters on buttons); its controls by their place, which the
// key mapper has read before, and which the controls page asks for when it waits for a key.
void GameSession::key(platform::Key key, bool down, platform::Key place) {
    if (key != platform::Key::Unknown) platform::Keyboard::set(key, down);
    if (place != platform::Key::Unknown) platform::Keyboard::setPlace(place, down);
}
void GameSession::appPause(bool paused) {
    appPaused_ = paused;
    world_.sendApplicationPause(paused);
}

void GameSession::gameSpeed(int percent) {
    const auto& speeds = platform::PlaySettings::kGameSpeeds;
    if (std::find(std::begin(speeds), std::end(speeds), percent) == std::end(speeds)) return;
    platform::PlaySettings::current().gameSpeed = percent;
    platform::Time::playSpeed = platform::PlaySettings::current().timeScale();
}

void GameSession::keepPrompts(bool kept) {
    platform::PlaySettings::current().keepPrompts = kept;
}

void GameSession::quitRequested() {
    if (quitting_) return;
    quitting_ = true;
    // closing the window is the desktop's way of sending the app away for good: it is told it pauses
    // first, as a phone's app is before it is stopped, so that the game state is saved from any scene
    world_.sendApplicationPause(true);
    world_.sendApplicationQuit();
}

bool GameSession::click(const std::string& path) {
    platform::GameObject* object = world_.find(path);
    if (!object) {
        platform::Log::info("click: no object at \"" + path + "\"");
        return false;
    }
    if (!events_.click(*object)) {
        platform::Log::info("click: \"" + path + "\" is not an active, interactable button");
        return false;
    }
    return true;
}

}  // namespace app
