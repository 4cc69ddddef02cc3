#pragma once
#include <string>
#include <vector>

#include "arena/TrackAhead.h"
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class AudioSource;
class GameObject;
}  // namespace platform

class Generator;
class GenerationWORLD;
class ZuzuzeController;

// Teaches a newcomer the moves just in time: as the runner nears an obstacle it shows that obstacle's
// prompt ("JUMP" before a pit, spikes or a step up, "SLIDE" before a bar, "HOLD" before a world-switch
// wall), lights it up when it is time to act, and takes it away once the move is under way. A run that
// ends at an obstacle leaves a tip on the lose panel saying what clears it. Each kind stops being
// prompted once the player has cleared `timesToLearn` obstacles of it (unless the assist keeps the prompts);
// the counts are kept in the preferences (written when the run ends, the app pauses or quits, never in a
// frame of play), so a returning player is not told again. The per-kind lists follow ArenaBotCue::Action:
// Jump, Slide, Hold.
class HazardPrompt : public platform::Component {
  public:
    static void describe(platform::Schema<HazardPrompt>& s);

    void start() override;
    void update() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

    ZuzuzeController* runner = nullptr;
    Generator* generator = nullptr;
    // A story level's track streamer, whose copies are the track; read when the prompt starts.
    GenerationWORLD* track = nullptr;
    // Without a generator or a streamer, a fixed list of blocks is the track (test scenes).
    std::vector<platform::GameObject*> blocks;
    std::vector<platform::GameObject*> prompts;
    std::vector<std::string> prefKeys;
    // How long before the runner meets the obstacle its prompt comes up, in seconds of running.
    std::vector<float> leadSeconds;
    // The part of each prompt that lights up when it is time to act: a player who answers it within a
    // usual reaction time clears the obstacle.
    std::vector<platform::GameObject*> nowCues;
    std::vector<float> nowSeconds;
    // Played as a prompt lights up, so that the ear can time the move too.
    platform::AudioSource* nowSound = nullptr;
    // The lines the lose panel shows when the run ended at an obstacle of that kind.
    std::vector<platform::GameObject*> deathTips;
    int timesToLearn = 3;
    // A line for a newcomer (who has not learned to jump yet) in the first seconds of a run, before the
    // first prompt: from introFrom to introTo seconds of play.
    platform::GameObject* intro = nullptr;
    float introFrom = 1.0f;
    float introTo = 6.0f;

    // Obstacles cleared of each kind, as far as they still count (at most `timesToLearn`).
    std::vector<int> cleared;
    // The kind whose prompt is up, or -1.
    int shown = -1;
    // The shown prompt is lit: act now.
    bool now = false;
    // The kind whose tip the lose panel shows, or -1.
    int tip = -1;

  private:
    void countPassed(float feetZ);
    void forgetIfPutBack(float feetZ);
    bool learned(int action) const;
    bool standing() const;
    bool moveUnderWay() const;
    float secondsTo(float z, float feetZ) const;
    int wanted(float feetZ) const;
    bool timeToAct(float feetZ) const;
    void show(int action, bool lit);
    int tipFor(float feetZ) const;
    void showTip(int action);
    void save();
    void showIntro(bool on);

    TrackAhead ahead_;
    TrackAhead::Obstacle approaching_;
    platform::GameObject* model_ = nullptr;
    bool unsaved_ = false;
    bool introShown_ = false;
    float played_ = 0.0f;
    float lastFeetZ_ = 0.0f;
};
