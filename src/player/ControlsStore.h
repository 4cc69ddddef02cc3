#pragma once
// The controls kept in the config folder: the "controls" section of config.json, beside the settings other
// parts of the game read from the same file. Read once at start-up into ControlSettings::current(), written
// by the controls page after each change.
#include <filesystem>
#include <string>
#include <string_view>

#include "player/Controls.h"

class ControlsStore {
  public:
    // Reads the file into ControlSettings::current(). A missing file gives the defaults; a damaged one
    // (not a regular file, too large, not JSON, a bad controls section) gives the defaults, one line in
    // problem() naming the file and what is wrong, and no writes from then on, so that a file the player
    // may still mend is never overwritten.
    static void open(const std::filesystem::path& file);
    // Writes ControlSettings::current() into the file's "controls" and keeps the rest of the file; false
    // with `error` (one line) when it cannot or may not. Without a file (headless runs, tests, the page)
    // the controls are kept in memory only.
    static bool save(std::string& error);

    static const std::filesystem::path& file();
    static const std::string& problem();

    // The section's checks for a text already read; `name` names it in the error. Returns false, with the
    // settings left at their defaults, when the document or its controls section is bad.
    static bool parse(std::string_view text, const std::string& name, ControlSettings& out,
                      std::string& error);
    // The section as JSON text, and the whole file with it put in `document` (the file's text, or empty).
    static std::string sectionText(const ControlSettings& settings);
    static bool withSection(std::string_view document, const ControlSettings& settings, std::string& out);
};
