#pragma once

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

// For scenes that a process may start in without passing the main menu (the arena, a level, with
// --scene): reads the save file once per process at creation, as the menu would (writing a first
// file when there is none), so that the record, gold and experience shown are the player's and a pause
// or quit saves them over the file. Put it on the scene's first object, before anything reads the
// registry at its creation. In a process that has read the file already it does nothing.
class LoadSaveFileOnce : public platform::Component {
  public:
    static void describe(platform::Schema<LoadSaveFileOnce>& s);

    void awake() override;
};
