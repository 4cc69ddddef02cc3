#pragma once
#include <string>

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class BoxCollider;
class Text;
}  // namespace platform

class DataLvlCnvas;

// The training's finish pays what its card promises: the card data's gold and experience in full the first
// time the training is finished, a third on every later finish, as a story level's finish does. They go to
// the pending awards, which the menu pays out. Whether it was finished before is kept in the preferences
// under `finishedKey`, written when the scene is left, the game pauses or quits (the moments the awards
// are saved too) rather than in the finish's frame; `awardsText` shows what this finish booked.
class TrainingReward : public platform::Component {
  public:
    static void describe(platform::Schema<TrainingReward>& s);

    void start() override;
    void onTriggerEnter(platform::BoxCollider& other) override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

    DataLvlCnvas* lvlCanvas = nullptr;
    platform::Text* awardsText = nullptr;
    std::string finishedKey = "training_finished";

  private:
    void save();

    bool finishedBefore_ = false;
    bool finished_ = false;
};
