#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/BoundCall.h"

namespace platform {

struct AnimatorController;
class GameObject;
class MeshRenderer;
class Graphic;

// Plays the states of an animation controller (content/animations/*.json) on its object: bool parameters
// and triggers choose transitions, each state plays a clip of keyed properties, and animation events call
// named operations. Parameters that the controller does not declare are kept as well, so a game component
// may set a flag that no animation uses yet.
class Animator : public Component {
  public:
    Animator();
    ~Animator() override;

    std::string controller;  // file under content/animations, or empty
    float speed = 1.0f;      // playback speed
    // Plays in real seconds, so an overlay's animations run on while the game is paused (time scale 0).
    bool unscaledTime = false;

    void awake() override;
    void update() override;

    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool triggerSet(std::string_view name) const;
    // Jumps to the named state and plays it from its start.
    void play(std::string_view state);

    const std::string& currentState() const { return currentState_; }
    float stateTime() const { return stateTime_; }
    // How many times each state was entered (for tests and state dumps).
    int timesEntered(std::string_view state) const;

    // Loads the controller named by `controller`; throws ContentError. Called at load by the scene loader.
    void bindController(const std::shared_ptr<const AnimatorController>& asset);
    // Names and binds the controller file; throws std::invalid_argument with the problem.
    void setControllerFile(std::string file);

  private:
    struct Parameter {
        std::string name;
        bool value = false;
        bool trigger = false;
    };
    // What a track animates, found once instead of by its path every frame.
    struct BoundTrack {
        GameObject* target = nullptr;
        MeshRenderer* renderer = nullptr;
        Graphic* graphic = nullptr;
    };
    // A transition's states by index and its conditions' parameters by index into parameters_.
    struct BoundTransition {
        std::ptrdiff_t from = -1;  // -1: any state
        std::size_t to = 0;
        std::size_t firstCondition = 0;
    };
    Parameter* parameter(std::string_view name, bool create);
    const Parameter* parameter(std::string_view name) const;
    void bindTransitions();
    void bindTracks();
    void enterState(std::size_t index);
    void evaluateTransitions();
    void applyClip(float previousTime);

    std::vector<Parameter> parameters_;
    std::shared_ptr<const AnimatorController> asset_;
    std::string currentState_;
    std::ptrdiff_t stateIndex_ = -1;
    float stateTime_ = 0.0f;
    std::vector<std::pair<std::string, int>> entered_;
    std::vector<std::vector<BoundCall>> boundEvents_;
    std::vector<std::vector<BoundTrack>> boundTracks_;  // per state, per track
    static constexpr std::uint64_t kNeverBound = ~std::uint64_t{0};
    std::uint64_t tracksBoundAt_ = kNeverBound;  // the hierarchy's generation when bound
    std::vector<BoundTransition> boundTransitions_;
    std::vector<std::size_t> conditionParameters_;
};

}  // namespace platform
