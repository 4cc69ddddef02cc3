#pragma once

#include <set>
#include <string>

// What the player is to be told about the save file: that it could not be read (and where it was kept), or
// that progress could not be saved. Empty while all is well. A menu shows `text()` and redraws when
// `changes()` moves on. Each report writes its line to the log and to stderr once per process: a save
// that keeps failing the same way (a FIFO in the file's place) says so once, not at every attempt.
class SaveNotice {
  public:
    static void report(const std::string& logLine, std::string playerText);
    static const std::string& text() { return text_; }
    static unsigned changes() { return changes_; }
    // Forgets the notice and the lines already written (tests, as at process start).
    static void clear();

  private:
    inline static std::string text_;
    inline static unsigned changes_ = 0;
    inline static std::set<std::string> written_;
};
