/*
 * Reads the command line, applies the settings that hold for the whole process, and hands over to
 * the save commands, the headless run or the window. The functions that add commands bind their
 * options to one RunOptions and one SaveCommands in main, which parsing then fills in. The log
 * level, seed, data folder and advertising settings are applied before the branch, so they hold
 * for each command. The content folder and the player's settings are touched only when a game is
 * going to run.
 */
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/AdOptions.h"
#include "app/AppInfo.h"
#include "app/CommandLine.h"
#include "app/ContentFolder.h"
#include "app/ExitStatus.h"
#include "app/HeadlessRun.h"
#include "app/PlayerSettings.h"
#include "app/RunOptions.h"
#include "app/SaveCommand.h"
#include "app/WindowedRun.h"
#include "platform/ads/AdSettings.h"
#include "platform/core/ContentDirectory.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/FileStore.h"
#include "progression/Cheats.h"

namespace {

// SOULRUN_LOG=debug|info|warning sets how much of the log reaches stderr; --verbose is debug.
void applyLogLevel(bool verbose) {
    using platform::Log;
    // An empty variable counts as unset. An unknown level leaves the threshold as it was and is
    // quoted in the warning, cut to 40 characters.
    if (const char* named = std::getenv("SOULRUN_LOG"); named && named[0] != '\0') {
        if (const auto level = Log::levelNamed(named))
            Log::echoFrom = *level;
        else
            Log::warning("SOULRUN_LOG: unknown level \"" + std::string(named).substr(0, 40) +
                         "\" (debug, info or warning)");
    }
    // Comes after the variable, so --verbose wins over SOULRUN_LOG=warning.
    if (verbose) Log::echoFrom = platform::LogLevel::debug;
}

// An option that was not given changes nothing for the seed and the data folder, while the cheats
// switch is set either way.
void applyCommon(const app::RunOptions& options) {
    if (options.seed) platform::Random::seed(*options.seed);
    if (!options.dataDir.empty()) platform::storage::setDataDirectory(options.dataDir);
    Cheats::allowed = options.cheats;
}

// The command line's `save show` and `save write`, and what they were given.
struct SaveCommands {
    // Both pointers are null until addSaveCommands fills them, and they point to commands that
    // belong to the CLI::App, so they are good only as long as it lives.
    CLI::App* show = nullptr;
    CLI::App* write = nullptr;
    app::SaveShowOptions showOptions;
    // Plain strings for the parser to fill; runSaveCommand moves the non-empty ones into
    // showOptions, where an unset value means "not given".
    std::string showDir, showFile;
    std::string writeFile;
    std::vector<std::string> assignments;
};

// The options are bound by reference, so `options` has to outlive the parse. The common and window
// options are bound to the same fields on the main command as well, which lets them stand before
// or after the word `play`.
CLI::App* addPlayCommand(CLI::App& cli, app::RunOptions& options) {
    CLI::App* play = cli.add_subcommand("play", "open the window and play (the default)");
    app::addCommonOptions(*play, options);
    app::addWindowOptions(*play, options);
    play->add_option("--record", options.record,
                     "write the run down as it is played, for `soulrun run --headless --input FILE`");
    play->add_option("--dump-state", options.dumpState, "write the state as JSON when the window closes");
    play->add_option("--replay", options.replay,
                     "watch a recording in the window: Space pauses, Right steps, Up/Down or 1-4 set the "
                     "speed, R restarts, Esc closes");
    // The check runs during the parse, so a speed such as 3 ends as a command line mistake and
    // never reaches the replay.
    play->add_option("--speed", options.replaySpeed, "the watched recording's speed: 0.5, 1, 2 or 4")
        ->check(CLI::IsMember({0.5f, 1.0f, 2.0f, 4.0f}));
    play->add_flag("--close-at-end", options.closeAtEnd, "close the window when the watched recording ends");
    play->add_option("--input", options.input,
                     "input script played into the window as mouse and keyboard events at its times");
    play->add_option("--watch", options.watch, "add the object at this path to the dump (repeatable)");
    return play;
}

CLI::App* addRunCommand(CLI::App& cli, app::RunOptions& options) {
    CLI::App* run = cli.add_subcommand("run", "run scenes without window or sound, in fixed frames");
    app::addCommonOptions(*run, options);
    // `run` has no other mode; the flag stays for the scripts that pass it
    run->add_flag("--headless", options.headless, "no window and no sound device (what run always does)");
    run->add_option("--seconds", options.seconds, "seconds of game to run (default 10)");
    run->add_option("--fps", options.fps, "frames per second (default 60)");
    run->add_option("--input", options.input,
                    "input script (a JSON array of timed events) or a recording of a windowed run");
    run->add_option("--dump-state", options.dumpState, "write the final state as JSON");
    run->add_option("--watch", options.watch, "add the object at this path to the dump (repeatable)");
    return run;
}

void addSaveCommands(CLI::App& cli, SaveCommands& save) {
    CLI::App* command = cli.add_subcommand("save", "show or write a save file");
    // Exactly one of the two has to follow `save`. runSaveCommand relies on this when it takes
    // "not show" to mean write.
    command->require_subcommand(1);
    save.show = command->add_subcommand("show", "print the save file's fields as name=value");
    save.show->add_option("--data-dir", save.showDir, "the save file in this folder");
    save.show->add_option("file", save.showFile, "a save file");
    save.write = command->add_subcommand("write", "write a save file from a first start's values");
    save.write->add_option("file", save.writeFile, "the file to write")->required();
    // Not required: with no fields the file gets a first start's values unchanged.
    save.write->add_option("fields", save.assignments, "name=value ...");
}

// The exit status when the command line says to stop here (help, the version, a mistake).
std::optional<int> parseCommandLine(CLI::App& cli, int argc, char** argv) {
    // CLI11 reports help and the version by throwing types derived from ParseError. They have to
    // be caught before it, or `--help` would be printed as a mistake and end with the bad input
    // status.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "soulrun: %s (see soulrun --help)\n", e.what());
        return app::kExitBadInput;
    }
    return std::nullopt;
}

int runSaveCommand(SaveCommands& save) {
    // A CLI::App converts to true when its command was on the command line. A folder and a file
    // given together are both passed on, and runSaveShow refuses the pair.
    if (*save.show) {
        if (!save.showDir.empty()) save.showOptions.dataDir = save.showDir;
        if (!save.showFile.empty()) save.showOptions.file = save.showFile;
        return app::runSaveShow(save.showOptions, std::cout, std::cerr);
    }
    return app::runSaveWrite(save.writeFile, save.assignments, std::cout, std::cerr);
}

int runGameCommand(const app::RunOptions& options, bool headless, const char* program) {
    // An installed game's content is SOULRUN_INSTALLED_CONTENT away from the program (../share/games/soulrun)
    std::string contentError;
    // Has to come before the game starts and before the log line below, which prints the folder
    // chosen here.
    if (!app::chooseContentFolder(options.contentDir,
                                  app::installedContent(program, SOULRUN_INSTALLED_CONTENT), contentError))
        return app::fail(contentError, app::kExitFailed);
    platform::Log::debug("content folder: " + platform::ContentDirectory::path().string());
    platform::Log::debug("data folder: " + platform::storage::dataDirectory().string());
    if (headless) return app::runHeadless(options);
    // the player's assist and display settings and controls hold in the window; headless runs play at the
    // defaults
    app::openPlayerSettings(platform::defaultConfigDirectory() / "config.json");
    return app::runWindowed(options);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Soulrun, a 3D runner. With no command, opens the window and plays.", "soulrun"};
    cli.footer(
        "Files: the save file and preferences are in $XDG_DATA_HOME/soulrun (else ~/.local/share/soulrun).\n"
        "Run `soulrun COMMAND --help` for a command's options.");
    cli.set_version_flag("--version", app::versionLine());
    // None or one command: with none, `run` and the save commands all test false and main falls
    // through to the window.
    cli.require_subcommand(0, 1);
    app::RunOptions options;
    // Bound on the main command too, so that a bare `soulrun` takes the same options as `soulrun
    // play`.
    app::addCommonOptions(cli, options);
    app::addWindowOptions(cli, options);
    addPlayCommand(cli, options);
    const CLI::App* run = addRunCommand(cli, options);
    SaveCommands save;
    addSaveCommands(cli, save);
    if (const std::optional<int> stop = parseCommandLine(cli, argc, argv)) return *stop;

    // First after the parse, so that the messages logged by the steps below already follow the
    // chosen level.
    applyLogLevel(options.verbose);
    applyCommon(options);  // before the save commands too: `soulrun --data-dir DIR save show`
    std::string settingsWarning, settingsError;
    // Runs ahead of the save commands as well, so advertising settings that are refused stop `save
    // show` too.
    if (!app::applyAdSettings(options, settingsWarning, settingsError))
        return app::fail(settingsError, app::kExitBadInput);
    if (!settingsWarning.empty()) platform::Log::warning(settingsWarning);
    if (*save.show || *save.write) return runSaveCommand(save);
    // `play` is not tested, since it and no command at all both mean the window. argv[0] helps to
    // find an installed game's content; a process may be started with no arguments at all, hence
    // the fallback name.
    return runGameCommand(options, static_cast<bool>(*run), argc > 0 ? argv[0] : "soulrun");
}
