#pragma once
#include <string>

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

class DataLvlCnvas;

// A level card's texts: the awards of finishing the level and the level it requires, from its data.
class LvlCanvasController : public platform::Component {
  public:
    static void describe(platform::Schema<LvlCanvasController>& s);
    void start() override;

    DataLvlCnvas* lvlCanvas = nullptr;

  private:
    void show(const char* path, const std::string& text);
};
