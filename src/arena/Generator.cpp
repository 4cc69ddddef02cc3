/*
 * Builds the arena track from a pool of block copies made in awake(). The runner's next-block
 * events call GenerationBlocks(), which picks a pool index r, hangs that copy on the end marker of
 * the last block and switches off the oldest ones; an active copy counts as being on the track.
 * Far from the origin the track is brought back over two calls, steered by procedure: at 2 a twin
 * block is also placed near the origin, at 3 the runner is moved onto it, and 1 follows the move.
 * The metronome count sets the level, which changes the offsets, the speeds and the draw.
 */
#include "arena/Generator.h"

#include <algorithm>
#include <string>

#include "arena/LevelController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/world/World.h"
#include "player/MetronomCtrl.h"
#include "player/ZuzuzeController.h"
#include "player/ZuzuzeSwitchControllerToPodkat.h"

using Level = LevelController::eLevels;

namespace {
constexpr int kDrawBound = 12;
constexpr int kRedraws = 24;
constexpr float kResetDistance = 3000.0f;
const glm::vec3 kFirstBlockPlace{0.06f, -1.2f, 48.65f};
const glm::vec3 kResetPlace{0.0f, 0.0f, 50.0f};
}  // namespace

void Generator::describe(platform::Schema<Generator>& s) {
    s.refs("_blocks", &Generator::_blocks)
        .ref("player", &Generator::player)
        .ref("_metronom", &Generator::_metronom)
        .field("y", &Generator::y)
        .field("z", &Generator::z)
        .call("GenerationBlocks", &Generator::GenerationBlocks);
}

void Generator::awake() {
    specialR = false;
    is2000 = true;
    lvlController = getComponent<LevelController>();
    if (!lvlController) platform::Log::info("Generator: no LevelController on " + gameObject().path());
    if (player) {
        runner_ = player->getComponent<ZuzuzeController>();
        if (runner_) runner_->goNextBlock.subscribe(this, &Generator::GenerationBlocks);
        platform::GameObject* model = player->findChild("Zuzuze");
        auto* slide = model ? model->getComponent<ZuzuzeSwitchControllerToPodkat>() : nullptr;
        if (slide) slide->goNextBlockPodkat.subscribe(this, &Generator::GenerationBlocks);
        if (!runner_ || !slide)
            platform::Log::info("Generator: " + player->path() + " lacks the runner or its model \"Zuzuze\"");
    } else {
        platform::Log::info("Generator: no player wired on " + gameObject().path());
    }
    _dynamicsBlocks.reserve(8);
    // The pool has to exist before the first block is chained, as GenerationBlocks() returns at
    // once while it is empty.
    InstantiateBlocks();
    GenerationBlocks();
}

void Generator::InstantiateBlocks() {
    _instantiateBlocks.clear();
    _instantiateBlocks.reserve(_blocks.size());
    endMarkers_.clear();
    endMarkers_.reserve(_blocks.size());
    auto* scenes = world().scenes();
    for (platform::GameObject* original : _blocks) {
        platform::GameObject* copy = nullptr;
        if (original && scenes) copy = scenes->loader().instantiate(*original, nullptr);
        if (!copy) {
            platform::Log::info("Generator: cannot copy block template " +
                                std::to_string(_instantiateBlocks.size()) + " into the scene");
            // The empty slot keeps both lists in step with _blocks, so an index means the same
            // design in all three.
            _instantiateBlocks.push_back(nullptr);
            endMarkers_.push_back(nullptr);
            continue;
        }
        const glm::vec3 where = original->transform.position();
        copy->setParent(&gameObject());
        copy->transform.setPosition(where);
        // Inactive marks the copy as free to be placed.
        copy->setActive(false);
        const platform::GameObject* end = copy->findChild("EndBlock");
        if (!end)
            platform::Log::info("Generator: block template " + original->path() +
                                " has no child \"EndBlock\"");
        _instantiateBlocks.push_back(copy);
        endMarkers_.push_back(end);
    }
}

platform::GameObject* Generator::pooled(int index) const {
    if (index >= 0 && index < static_cast<int>(_instantiateBlocks.size()) && _instantiateBlocks[index])
        return _instantiateBlocks[index];
    platform::Log::info("Generator: block " + std::to_string(index) + " is not in the pool of " +
                        std::to_string(_instantiateBlocks.size()));
    return nullptr;
}

// An index outside the pool or an empty slot counts as not live, so callers that go on to place it
// need their own check.
bool Generator::live(int index) const {
    platform::GameObject* block = pooled(index);
    return block && block->activeSelf();
}

void Generator::keepInPool() {
    const int size = static_cast<int>(_instantiateBlocks.size());
    if (r >= 0 && r < size) return;
    // The second modulo brings negative values into range too: with 12 blocks, -1 becomes 11 and
    // 14 becomes 2. The size is not zero here, since GenerationBlocks() turns back on an empty
    // pool.
    const int kept = ((r % size) + size) % size;
    platform::Log::info("Generator: drawn block " + std::to_string(r) + " is outside the pool of " +
                        std::to_string(size) + ", block " + std::to_string(kept) + " is used instead");
    r = kept;
}

void Generator::GenerationBlocks() {
    if (_instantiateBlocks.empty() || !lvlController) {
        platform::Log::info("Generator: no block pool to chain from");
        return;
    }
    raiseLevel();
    drawOffsets();
    // rDynamic still holds the index chosen in the previous call; it is replaced further down,
    // after adjustForPreviousBlock() has used it.
    specialR = rDynamic == 10 || rDynamic == 11;
    // is2000 is cleared so that the reset is asked for once, and set again when the runner has
    // been moved back.
    if (player && player->transform.position().z > kResetDistance && is2000) {
        is2000 = false;
        procedure = 2;
    }
    if (procedure != 3) RandomR(kDrawBound);
    // After 10 or 11 the check is skipped because adjustForPreviousBlock() replaces the drawn
    // index anyway.
    if (!specialR) IfActiveThenRandomR();
    adjustForPreviousBlock();
    keepInPool();
    rDynamic = r;
    // Designs 8 and 9 take a fixed drop of 28 instead of the drawn offsets. Coming last, this also
    // overrides what the previous block asked for.
    if (r == 8 || r == 9) {
        y = -28;
        z = 3;
    }
    if (_dynamicsBlocks.empty()) {
        placeFirstBlock();
    } else if (procedure == 3) {
        is2000 = true;
        // This call places no block; the next one chains on from the twin, which is the last in
        // the window.
        BackToBegin();
        procedure = 1;
        retire();
    } else {
        placeBlock();
        retire();
    }
    // Needed for the first block, which placeFirstBlock() puts in the window without switching it
    // on.
    for (platform::GameObject* block : _dynamicsBlocks) block->setActive(true);
}

void Generator::raiseLevel() {
    // The fraction is cut off, so 222.9 still counts as 222 and leaves the level alone, and 800.5
    // counts as 800, which is Medium. Without a metronome the level is not changed here.
    const int d = _metronom ? static_cast<int>(_metronom->metros) : 0;
    if (d >= 223 && d <= 800) lvlController->level = Level::Medium;
    if (d > 800) lvlController->level = Level::Hard;
}

void Generator::drawOffsets() {
    // From Medium on the next block lies either 3 higher or at least 5 lower, so it is never level
    // with the end marker before further adjustments.
    const auto downOrUp = [] {
        return platform::Random::range(0, 2) == 1 ? 3 : platform::Random::range(-9, -5);
    };
    switch (lvlController->level) {
        case Level::Easy:
            y = platform::Random::range(-5, 4);
            z = platform::Random::range(5, 8);
            break;
        case Level::Medium:
            y = downOrUp();
            z = platform::Random::range(8, 10);
            if (runner_) {
                runner_->_defaultSpeed = 0.25f;
                runner_->_forceSpeed = 0.35f;
            }
            break;
        case Level::Hard:
            y = downOrUp();
            z = platform::Random::range(10, 12);
            if (runner_) {
                runner_->_defaultSpeed = 0.3f;
                runner_->_forceSpeed = 0.4f;
            }
            break;
        case Level::Hell:
            break;
    }
}

void Generator::adjustForPreviousBlock() {
    if (rDynamic == 8 || rDynamic == 9) z = platform::Random::range(4, 6);
    if (rDynamic == 10 || rDynamic == 11) {
        // The block after 10 or 11 is fixed to design 3, or 2 while copy 3 is on the track, with
        // fixed offsets in place of the drawn ones.
        r = live(3) ? 2 : 3;
        y = -5;
        z = 2;
        platform::Log::info("LAST block is 10 or 11");
        platform::Log::info(std::to_string(r));
        platform::Log::info("rDynamic: " + std::to_string(rDynamic));
    }
}

// The draw's upper end: `bound` in Easy, more designs as the difficulty rises.
int Generator::boundAtLevel(int bound) const {
    if (lvlController->level == Level::Medium) return 18;
    if (lvlController->level == Level::Hard) return 24;
    return bound;
}

// Draws a new index away from the pair r belongs to, on the side with more room. With upper 12, r
// = 4 compares 4 below with 12 - 4 - 2 = 6 above and calls range(6, 12), as does r = 5; r = 6
// compares 6 with 4 and calls range(0, 6).
void Generator::RandomR(int bound) {
    const int upper = boundAtLevel(bound);
    if (r % 2 == 0)
        r = r <= upper - r - 2 ? platform::Random::range(r + 2, upper) : platform::Random::range(0, r);
    else
        r = r - 1 <= upper - 1 - r ? platform::Random::range(r + 1, upper)
                                   : platform::Random::range(0, r - 1);
}

// Does nothing when r is free. Otherwise it redraws until both the copy and its twin are free; the
// 24th draw is kept unchecked, which is why placeBlock() looks again before moving a copy.
void Generator::IfActiveThenRandomR() {
    if (!live(r)) return;
    for (int redraw = 1; redraw <= kRedraws; ++redraw) {
        RandomR(kDrawBound);
        if (redraw < kRedraws && !live(r) && !live(partner(r))) return;
    }
}

int Generator::drawBound() const {
    // The smaller limit holds: at Hard with a pool of 18 the searches stop at 18, not 24.
    return std::min(boundAtLevel(kDrawBound), static_cast<int>(_instantiateBlocks.size()));
}

// The copy about to be placed is on the track (the draw gave up, or the block that follows 10 and 11 is
// live). Moving it would pull a block out of the track, perhaps the one under the runner, so the first
// copy that is not on the track is taken instead.
void Generator::takeFreeBlockIfLive() {
    if (r < 0 || r >= static_cast<int>(_instantiateBlocks.size()) || !live(r)) return;
    const int upper = drawBound();
    int fallback = -1;
    for (int i = 0; i < upper; ++i) {
        if (live(i)) continue;
        // A free copy whose twin is free, or lies beyond the limit, is preferred; the first free
        // copy with a live twin is only the fallback. With 0 live and 1, 2 and 3 free, 1 is
        // remembered but 2 is taken.
        if (!live(partner(i)) || partner(i) >= upper) {
            r = i;
            return;
        }
        if (fallback < 0) fallback = i;
    }
    if (fallback >= 0) r = fallback;
}

// The origin reset moves the twin of `r` to the origin. When that twin is on the track (a copy drawn
// without a look at its twin, or the redraw after 10 and 11) it may be the block under the runner, so a
// pair whose twin is free is taken instead: every design starts with the same run, so the runner lands
// as well on any of them.
void Generator::takeFreeTwinIfLive() {
    const int size = static_cast<int>(_instantiateBlocks.size());
    if (partner(r) < size && !live(partner(r))) return;
    const int upper = drawBound();
    for (int i = 0; i < upper; ++i) {
        // Only the twin is examined, because only the twin will be moved; copy i itself may be on
        // the track.
        if (partner(i) < size && !live(partner(i))) {
            r = i;
            return;
        }
    }
}

void Generator::placeFirstBlock() {
    r = platform::Random::range(0, 4);
    // A pool of fewer than four blocks may not hold the drawn index.
    keepInPool();
    platform::GameObject* block = pooled(r);
    if (!block) return;
    block->transform.setLocalPosition(kFirstBlockPlace);
    appendToWindow(*block);
    rDynamic = r;
}

void Generator::placeBlock() {
    takeFreeBlockIfLive();
    platform::GameObject* block = pooled(r);
    if (!block) return;
    const platform::GameObject* last = _dynamicsBlocks.back();
    const platform::GameObject* end = endMarkerOf(*last);
    // Without an end marker the last block's own position is the starting point. The offsets are
    // then added by generateForLevelMap(): y = -28 and z = 3 put the block 28 below and 3 beyond
    // it.
    block->transform.setPosition(end ? end->transform.position() : last->transform.position());
    generateForLevelMap(y, z);
    block->setActive(true);
    appendToWindow(*block);
    if (procedure != 2) return;
    // The block just placed stays where it is; only the index for the twin is drawn anew, so that
    // the runner does not restart on 10 or 11.
    if (r == 10 || r == 11) RandomR(kDrawBound);
    procedure = 3;
    keepInPool();
    takeFreeTwinIfLive();
    platform::GameObject* twin = pooled(partner(r));
    if (!twin) return;
    twin->transform.setPosition(kResetPlace);
    twin->setActive(true);
    // Appended last, so that BackToBegin() finds the twin at the end of the window and the block
    // just placed right before it.
    appendToWindow(*twin);
}

const platform::GameObject* Generator::endMarkerOf(const platform::GameObject& block) const {
    const auto it = std::find(_instantiateBlocks.begin(), _instantiateBlocks.end(), &block);
    // endMarkers_ runs parallel to the pool, so the copy's position in one is the marker's in the
    // other. The result may be null for a block without a marker.
    return it == _instantiateBlocks.end() ? nullptr : endMarkers_[it - _instantiateBlocks.begin()];
}

void Generator::generateForLevelMap(int dy, int dz) {
    platform::GameObject* block = pooled(r);
    if (!block) return;
    const glm::vec3 p = block->transform.position();
    block->transform.setPosition({0.0f, p.y + static_cast<float>(dy), p.z + static_cast<float>(dz)});
}

// A copy that is already on the track is moved to its end: its old place in the window goes, so retiring
// never switches off a block that is still part of the chain.
void Generator::appendToWindow(platform::GameObject& block) {
    std::erase(_dynamicsBlocks, &block);
    _dynamicsBlocks.push_back(&block);
}

void Generator::retire() {
    const std::size_t size = _dynamicsBlocks.size();
    // Three blocks remain in either case of a usual run: four after a plain placement lose one,
    // five after a block and its twin lose two. Shorter windows are left whole.
    const std::size_t count = size == 4 ? 1 : size >= 5 ? 2 : 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Switching the block off also frees it for the next draws.
        _dynamicsBlocks.front()->setActive(false);
        _dynamicsBlocks.erase(_dynamicsBlocks.begin());
    }
}

// The runner lands on the last block (the twin placed at the origin) at the spot it held on the
// second-last one. It is moved without being switched off, so a slide under way ends as usual.
void Generator::BackToBegin() {
    if (runner_) runner_->AlreadyInCollider = false;
    if (!player || _dynamicsBlocks.size() < 2) {
        platform::Log::info("Generator: the origin reset needs the player and two blocks on the track");
        return;
    }
    const platform::Transform& from = _dynamicsBlocks[_dynamicsBlocks.size() - 2]->transform;
    glm::vec3 scale = from.lossyScale();
    // A zero scale would make the division below fail to give a usable position.
    for (int axis = 0; axis < 3; ++axis)
        if (scale[axis] == 0.0f) scale[axis] = 1.0f;
    // With scale 1, a runner at z 3012 on a block at z 3000 has local z 12 and lands at 12 + 50 =
    // 62. x is set to 0, and y needs no offset because the twin stands at height 0.
    const glm::vec3 local = (player->transform.position() - from.position()) / scale;
    player->setParent(nullptr);
    player->transform.setPosition({0.0f, local.y, local.z + kResetPlace.z});
}

void Generator::update() {
    if (!lvlController) return;
    // Asked for in every frame while the level lasts; at the other levels the fog colour is not
    // touched here.
    if (lvlController->level == Level::Medium) lvlController->ChangeFOGcolor(lvlController->MediumColor());
    if (lvlController->level == Level::Hard) lvlController->ChangeFOGcolor(lvlController->HardColor());
}

SOULRUN_COMPONENT(Generator)
