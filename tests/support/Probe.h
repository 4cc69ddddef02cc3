#pragma once
// A component for engine tests: writes every hook it receives to a shared journal ("Label.hook") and
// lets a test react to a hook with its own code.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/Schema.h"

namespace test {

class Probe : public platform::Component {
  public:
    static void describe(platform::Schema<Probe>& s);

    std::string label;  // the journal's name for this probe; the object's name when empty
    int counter = 0;
    float amount = 0.0f;
    bool flag = false;
    Probe* other = nullptr;
    std::vector<platform::GameObject*> targets;

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onTriggerEnter(platform::BoxCollider& other) override;
    void onTriggerStay(platform::BoxCollider& other) override;
    void onTriggerExit(platform::BoxCollider& other) override;

    // Operations that scene data and animation events can call.
    void Poke() { note("Poke"); }
    void Add(int n) { counter += n; }
    void Scale(float f) { amount = f; }
    void Flag(bool b) { flag = b; }
    platform::Routine Blink();

    std::string name() const;

    // Everything the probes noted, in order; tests clear it.
    static std::vector<std::string>& journal();
    // Entries of the journal that end with `.hook`, or that start with `label.`.
    static std::vector<std::string> only(const std::string& hook);
    static std::vector<std::string> of(const std::string& label);
    // Called after every hook a probe notes, with the probe and the hook's name.
    static std::function<void(Probe&, const std::string&)>& reaction();
    static void reset();

  private:
    void note(const std::string& hook);
};

}  // namespace test
