#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class GameObject;
}  // namespace platform

class LevelController;
class MetronomCtrl;
class ZuzuzeController;

// The arena's endless track: one copy of every block design (the pool) and the copies that form the track
// (the window, oldest first). Each "GoNextBlock" volume the runner enters chains one more block after the
// last one and retires the oldest; past z 3000 the chain and the runner are moved back near the origin.
class Generator : public platform::Component {
  public:
    static void describe(platform::Schema<Generator>& s);

    void awake() override;
    void update() override;

    void GenerationBlocks();

    std::vector<platform::GameObject*> _blocks;
    std::vector<platform::GameObject*> _instantiateBlocks;
    std::vector<platform::GameObject*> _dynamicsBlocks;
    platform::GameObject* player = nullptr;
    bool is2000 = true;
    int procedure = 1;
    LevelController* lvlController = nullptr;
    int r = 0;
    int rDynamic = 0;
    MetronomCtrl* _metronom = nullptr;
    int y = 0;
    int z = 0;
    bool specialR = false;

    // The pool index of the twin of block `index`.
    static int partner(int index) { return index % 2 == 0 ? index + 1 : index - 1; }

  private:
    void InstantiateBlocks();
    void RandomR(int y);
    void IfActiveThenRandomR();
    void generateForLevelMap(int y, int z);
    void BackToBegin();

    void raiseLevel();
    void drawOffsets();
    void adjustForPreviousBlock();
    void placeFirstBlock();
    void placeBlock();
    void retire();
    void appendToWindow(platform::GameObject& block);
    void takeFreeBlockIfLive();
    void takeFreeTwinIfLive();
    int boundAtLevel(int bound) const;
    // The upper end of the draw at the current difficulty, within the pool.
    int drawBound() const;
    // The "EndBlock" child of a pool copy, where the next block goes (found once, when the pool is made).
    const platform::GameObject* endMarkerOf(const platform::GameObject& block) const;
    // Pool copy `index`, or null (with a diagnostic line) when the index lies outside the pool.
    platform::GameObject* pooled(int index) const;
    bool live(int index) const;
    // Brings a drawn index that lies outside the pool back into it, so the run goes on.
    void keepInPool();

    ZuzuzeController* runner_ = nullptr;
    std::vector<const platform::GameObject*> endMarkers_;  // of the pool copies, in pool order
};
