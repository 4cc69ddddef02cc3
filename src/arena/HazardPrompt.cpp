#include "arena/HazardPrompt.h"

#include <algorithm>

#include "arena/ArenaBotCue.h"
#include "arena/Generator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterBody.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/storage/PlaySettings.h"
#include "platform/storage/Prefs.h"
#include "player/GenerationWORLD.h"
#include "player/MobileInput.h"
#include "player/ZuzuzeController.h"

namespace {
constexpr int kKinds = 3;
// An obstacle this far from the runner's feet was left by a move of the whole track (the origin reset),
// not passed.
constexpr float kLeftBehindByReset = 100.0f;
// A run that ends this close before an obstacle ended at it (the face of a bar or a wall stops the body
// a little before the obstacle's box).
constexpr float kAtObstacle = 1.5f;
// The runner never runs backwards: feet this much further back than a frame before were put back (a
// revive at a checkpoint), and the obstacles between there and the one approached are ahead again.
constexpr float kPutBack = 2.0f;

// The entry of `kind` in a per-kind list of scene objects, or null where the list names none.
platform::GameObject* entry(const std::vector<platform::GameObject*>& list, int kind) {
    return kind >= 0 && kind < static_cast<int>(list.size()) ? list[kind] : nullptr;
}
}  // namespace

void HazardPrompt::describe(platform::Schema<HazardPrompt>& s) {
    s.ref("runner", &HazardPrompt::runner)
        .ref("generator", &HazardPrompt::generator)
        .ref("track", &HazardPrompt::track)
        .refs("blocks", &HazardPrompt::blocks)
        .refs("prompts", &HazardPrompt::prompts)
        .field("prefKeys", &HazardPrompt::prefKeys)
        .field("leadSeconds", &HazardPrompt::leadSeconds)
        .refs("nowCues", &HazardPrompt::nowCues)
        .field("nowSeconds", &HazardPrompt::nowSeconds)
        .ref("nowSound", &HazardPrompt::nowSound)
        .refs("deathTips", &HazardPrompt::deathTips)
        .field("timesToLearn", &HazardPrompt::timesToLearn)
        .ref("intro", &HazardPrompt::intro)
        .field("introFrom", &HazardPrompt::introFrom)
        .field("introTo", &HazardPrompt::introTo)
        .field("cleared", &HazardPrompt::cleared)
        .field("shown", &HazardPrompt::shown)
        .field("now", &HazardPrompt::now)
        .field("tip", &HazardPrompt::tip)
        .setByComponent("cleared", "start")
        .setByComponent("shown", "start")
        .setByComponent("now", "start")
        .setByComponent("tip", "start");
}

void HazardPrompt::start() {
    if (!runner) platform::Log::info("HazardPrompt: no runner wired on " + gameObject().path());
    const bool complete = prompts.size() == kKinds && prefKeys.size() == kKinds &&
                          leadSeconds.size() == kKinds && nowCues.size() == kKinds &&
                          nowSeconds.size() == kKinds && deathTips.size() == kKinds;
    if (!complete)
        platform::Log::info(
            "HazardPrompt: " + gameObject().path() +
            " needs a prompt, a preference key, a lead time, a light with its time and a tip for "
            "each of jump, slide and hold");
    if (runner) model_ = runner->gameObject().findChild("Zuzuze");
    ahead_.collectTrack(generator, track, blocks);
    cleared.assign(kKinds, 0);
    for (std::size_t kind = 0; kind < prefKeys.size() && kind < kKinds; ++kind)
        cleared[kind] = std::clamp(platform::Prefs::getInt(prefKeys[kind], 0), 0, std::max(timesToLearn, 0));
    for (platform::GameObject* prompt : prompts)
        if (prompt) prompt->setActive(false);
    for (platform::GameObject* cue : nowCues)
        if (cue) cue->setActive(false);
    for (platform::GameObject* line : deathTips)
        if (line) line->setActive(false);
    if (intro) intro->setActive(false);
    introShown_ = false;
    played_ = 0.0f;
    approaching_ = {};
    lastFeetZ_ = model_ ? model_->transform.position().z : 0.0f;
    shown = -1;
    now = false;
    tip = -1;
}

void HazardPrompt::update() {
    if (!runner || !model_) return;
    const float feetZ = model_->transform.position().z;
    played_ += platform::Time::deltaTime;
    forgetIfPutBack(feetZ);
    if (!runner->live) {
        showIntro(false);
        show(-1, false);
        if (tip < 0) showTip(tipFor(feetZ));
        save();
        return;
    }
    if (tip >= 0) showTip(-1);
    countPassed(feetZ);
    // the pause panel stands alone
    const int action = platform::Time::timeScale > 0.0f ? wanted(feetZ) : -1;
    show(action, action >= 0 && timeToAct(feetZ));
    showIntro(action < 0 && platform::Time::timeScale > 0.0f &&
              !learned(static_cast<int>(ArenaBotCue::Action::Jump)) && played_ >= introFrom &&
              played_ < introTo);
}

void HazardPrompt::showIntro(bool on) {
    if (on == introShown_) return;
    if (intro) intro->setActive(on);
    introShown_ = on;
}

// The kind of the obstacle that ended the run, while the player has not learned it: the runner's feet
// are at it or past its start (in a pit, on spikes, at a bar's or a wall's face).
int HazardPrompt::tipFor(float feetZ) const {
    if (!approaching_.found() || learned(approaching_.action)) return -1;
    return feetZ >= approaching_.start - kAtObstacle ? approaching_.action : -1;
}

void HazardPrompt::showTip(int action) {
    if (platform::GameObject* old = entry(deathTips, tip)) old->setActive(false);
    if (platform::GameObject* line = entry(deathTips, action)) line->setActive(true);
    tip = action;
}

// The obstacle being approached counts once the runner's body has left it behind and stands again, still
// alive: a runner falling into a pit may drift past its far edge below the floor. The obstacle is kept
// while the runner is on it, even when it is switched off under the runner (a world-switch wall that the
// ghost effect opened).
void HazardPrompt::countPassed(float feetZ) {
    if (approaching_.found()) {
        const bool moved =
            feetZ < approaching_.start - kLeftBehindByReset || feetZ > approaching_.end + kLeftBehindByReset;
        const bool passed = feetZ > approaching_.end + TrackAhead::kBodyHalf;
        if (moved) {
            approaching_ = {};
        } else if (passed && standing()) {
            if (!learned(approaching_.action)) {
                ++cleared[approaching_.action];
                unsaved_ = true;
            }
            approaching_ = {};
        }
    }
    if (!approaching_.found())
        approaching_ = ahead_.next(generator ? generator->_dynamicsBlocks : blocks, feetZ);
}

void HazardPrompt::forgetIfPutBack(float feetZ) {
    if (feetZ < lastFeetZ_ - kPutBack) approaching_ = {};
    lastFeetZ_ = feetZ;
}

// On the ground, or sliding (the main body is off while the slide body runs).
bool HazardPrompt::standing() const {
    const platform::CharacterBody* body = runner->_charController;
    return !body || !body->enabled() || body->isGrounded();
}

bool HazardPrompt::learned(int action) const {
    // the assist keeps every prompt for good, however often the move was cleared
    if (platform::PlaySettings::current().keepPrompts)
        return action < 0 || action >= static_cast<int>(cleared.size());
    return action < 0 || action >= static_cast<int>(cleared.size()) || cleared[action] >= timesToLearn;
}

// In the air, sliding (the main body is off) or holding the ghost effect: the player has answered.
bool HazardPrompt::moveUnderWay() const {
    const platform::CharacterBody* body = runner->_charController;
    if (body && (!body->enabled() || !body->isGrounded())) return true;
    return runner->mobileInput && runner->mobileInput->holding;
}

// Seconds of running until the runner's feet reach `z`, at the speed it runs now.
float HazardPrompt::secondsTo(float z, float feetZ) const {
    const float perStep = std::max(runner->_speed, runner->_defaultSpeed);
    if (perStep <= 0.0f) return 1e9f;
    return (z - feetZ) * platform::Time::fixedDeltaTime / perStep;
}

int HazardPrompt::wanted(float feetZ) const {
    const int action = approaching_.action;
    if (!approaching_.found() || learned(action) || action >= static_cast<int>(leadSeconds.size())) return -1;
    if (feetZ >= approaching_.start || moveUnderWay()) return -1;
    // the ghost effect switches the world only for a hold begun inside the zone
    if (action == static_cast<int>(ArenaBotCue::Action::Hold) && !runner->_g) return -1;
    return secondsTo(approaching_.start, feetZ) <= leadSeconds[action] ? action : -1;
}

bool HazardPrompt::timeToAct(float feetZ) const {
    const int action = approaching_.action;
    if (action < 0 || action >= static_cast<int>(nowSeconds.size())) return false;
    return secondsTo(approaching_.start, feetZ) <= nowSeconds[action];
}

void HazardPrompt::show(int action, bool lit) {
    if (action != shown) {
        if (platform::GameObject* old = entry(prompts, shown)) old->setActive(false);
        if (platform::GameObject* cue = entry(nowCues, shown)) cue->setActive(false);
        if (platform::GameObject* prompt = entry(prompts, action)) prompt->setActive(true);
        shown = action;
        now = false;
    }
    if (lit == now) return;
    if (platform::GameObject* cue = entry(nowCues, shown)) cue->setActive(lit);
    if (lit && shown >= 0 && nowSound) nowSound->play();
    now = lit;
}

void HazardPrompt::save() {
    if (!unsaved_) return;
    unsaved_ = false;
    for (std::size_t kind = 0; kind < prefKeys.size() && kind < cleared.size(); ++kind)
        if (platform::Prefs::getInt(prefKeys[kind], 0) != cleared[kind])
            platform::Prefs::setInt(prefKeys[kind], cleared[kind]);
}

void HazardPrompt::onDisable() {
    save();
}

void HazardPrompt::onApplicationPause(bool paused) {
    if (paused) save();
}

void HazardPrompt::onApplicationQuit() {
    save();
}

SOULRUN_COMPONENT(HazardPrompt)
