#pragma once
#include <filesystem>

// The gold and experience a run earned that no counter has taken over yet, kept beside the save file so
// that closing the window does not lose them. The save file keeps its layout, in which the pending
// awards are always 0; "Awards.json" holds them until a gold counter and an experience bar pay them.
class PendingAwards {
  public:
    static constexpr const char* fileName = "Awards.json";
    static std::filesystem::path path();

    // Writes the registry's pending awards, or removes the file when there are none. Called with every
    // save of the registry, so the two files always tell the same story.
    static void save();
    // Once per process, with the first read of the save file: adds the stored amounts to the registry's
    // pending awards. A file that does not read is named in one log line and left alone.
    static void restore();

    inline static bool restored = false;
};
