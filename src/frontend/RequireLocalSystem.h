#pragma once
#include "platform/core/Component.h"

namespace platform {
class Animator;
class Button;
class GameObject;
template <class T>
class Schema;
}  // namespace platform

class DataRecord;
class XPsystem;

// A level card's lock: when the card starts, its play button is locked and the lock plate shown unless
// the player's level reaches `requireLevel` and the player holds first place on the previous level's
// board. The plate's animations say which requirement is missing.
class RequireLocalSystem : public platform::Component {
  public:
    static void describe(platform::Schema<RequireLocalSystem>& s);

    void start() override;

    void ReqLevel(int requireLevel);
    void ReqRecord();
    void UsePlashka();
    void RecordReq_Animation();
    void Both_Animation();
    void time();

    platform::Animator* animator = nullptr;
    platform::Button* _playButton = nullptr;
    XPsystem* xp_system = nullptr;
    platform::GameObject* _plashka = nullptr;
    int requireLevel = 0;
    DataRecord* _lastLvlDataRecords = nullptr;

  private:
    bool levelTooLow() const;
    bool recordMissing() const;
    void lock();
};
