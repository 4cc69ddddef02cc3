/*
 * Binds command-line options to the fields of one RunOptions through CLI11. Both functions only
 * register: the fields are written later, when the command is parsed, so the RunOptions passed in
 * must still be alive then. A value that breaks a check attached here ends the parse with an
 * error; options without a check are passed on as given.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdint>

namespace app {

void addCommonOptions(CLI::App& command, RunOptions& options) {
    command.add_option("--scene", options.scene, "start at this scene (number or name)")
        ->check(CLI::Validator(
            [](const std::string& name) {
                // CLI11 takes an empty string from a validator as approval and other text as the
                // reason for refusal.
                return name.empty() ? std::string("names no scene") : std::string();
            },
            "NAME"));
    command.add_option("--seed", options.seed, "seed of the random source (0 to 2^64 - 1)")
        ->check(CLI::Validator(
            [](const std::string& seed) {
                std::uint64_t value = 0;
                const char* end = seed.data() + seed.size();
                const auto [stop, error] = std::from_chars(seed.data(), end, value);
                // All three parts are needed: an empty seed has no digits, "12x" leaves stop at
                // the x, short of end, and 18446744073709551616 is one past the range and sets
                // error. "-1" fails too, since from_chars takes no minus sign for an unsigned
                // type.
                const bool whole = !seed.empty() && error == std::errc() && stop == end;
                return whole ? std::string() : std::string("a whole number from 0 to 18446744073709551615");
            },
            "N"));
    command.add_option("--data-dir", options.dataDir, "folder of the save file and preferences");
    command.add_option("--content-dir", options.contentDir,
                       "folder of the game's scenes, sounds and fonts (default: the installed content)");
    command.add_flag("--autoplay", options.autoplay, "let the bot play the arena and the story levels");
    command.add_flag("--verbose", options.verbose,
                     "write the game's log lines on stderr (as SOULRUN_LOG=debug)");
    command.add_flag("--cheats", options.cheats, "development keys: G adds gold, X adds experience");
    // The ad options carry no check here: applyAdSettings and configureAdNetwork judge them later
    // and report a bad value through their error argument.
    command.add_option("--ad-key", options.adKey, "advertising application key (48 hexadecimal digits)");
    command.add_option("--privacy-url", options.privacyUrl, "address of the ad service's privacy policy");
    command.add_option("--ad-fill", options.adFill,
                       "ad kinds the simulated network fills: interstitial,rewardedVideo,banner or none");
    command.add_option("--ad-latency", options.adLatency,
                       "seconds the simulated network takes to load an ad");
    command.add_option("--ad-close", options.adClose,
                       "without a window, ads close at once: \"finished\" or \"early\" (rewarded videos)");
}

void addWindowOptions(CLI::App& command, RunOptions& options) {
    command.add_flag("--fullscreen", options.fullscreen, "fill the screen");
    // CLI::Range includes both ends: 320 and 16384 pass, 319 is refused.
    command.add_option("--width", options.width, "window width")->check(CLI::Range(320, 16384));
    command.add_option("--height", options.height, "window height")->check(CLI::Range(240, 16384));
    command.add_option("--screenshot", options.screenshot,
                       "render --frames frames, write the last as PNG, quit");
    command.add_option("--frames", options.frames, "frames to render before the screenshot")
        ->check(CLI::Range(1, 100000));
    command
        .add_option("--max-fps", options.maxFps,
                    "draw at most this many frames a second (default: the display's rate)")
        ->check(CLI::Range(10, 1000));
}

}  // namespace app
