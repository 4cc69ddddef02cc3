#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DefaultScreen.h"

namespace app {

// What `soulrun play` and `soulrun run` were asked to do.
struct RunOptions {
    std::string scene;  // number or name; empty: the scene list's start scene
    std::optional<std::uint64_t> seed;
    std::string dataDir;
    std::string contentDir;  // empty: the installed content (or the build tree's, run from there)
    bool autoplay = false;
    bool cheats = false;   // the development keys (G: gold, X: experience)
    bool verbose = false;  // every log line on stderr

    // advertising: the settings (config file, overridden by these flags) and the simulated network
    std::string adKey;
    std::string privacyUrl;
    std::string adFill = "interstitial,rewardedVideo,banner";
    std::optional<double> adLatency;   // default: 1 s in the window, 0 in scripted runs
    std::string adClose = "finished";  // without a window: "finished" or "early"
    std::optional<bool> adCards;       // ads on the window's card; default: in the window only

    // play
    bool fullscreen = false;
    int width = platform::kDefaultScreenSize.x;
    int height = platform::kDefaultScreenSize.y;
    std::string screenshot;  // write the last of `frames` frames as a PNG, then quit
    int frames = 0;
    std::string record;  // write the run down as it is played, for a replay
    std::string replay;  // watch a recording in the window
    float replaySpeed = 1.0f;
    bool closeAtEnd = false;  // a watched recording closes the window after its last frame
    int maxFps = 0;           // frames a second at most; 0: the display's refresh rate

    // run --headless
    bool headless = false;
    double seconds = 10.0;
    double fps = 60.0;
    std::string input;
    // A replay: the recording whose header gave the scene, seed, screen and ad network (its errors name it).
    std::string recording;
    std::string dumpState;
    std::vector<std::string> watch;  // objects whose state the dump shows, by path
};

}  // namespace app
