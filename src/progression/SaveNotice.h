#pragma once

#include <string>

// What the player is to be told about the save file: that it could not be read (and where it was kept), or
// that progress could not be saved. Empty while all is well. A menu shows `text()` and redraws when
// `changes()` moves on. Each report also writes its line to the log and one line to stderr.
class SaveNotice {
  public:
    static void report(const std::string& logLine, std::string playerText);
    static const std::string& text() { return text_; }
    static unsigned changes() { return changes_; }
    static void clear();

  private:
    inline static std::string text_;
    inline static unsigned changes_ = 0;
};
