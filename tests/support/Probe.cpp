/*
 * Writes the hooks a probe receives as "name.hook" lines in one journal shared by all probes,
 * which tests filter by hook or by label. Hooks, Poke and Blink pass through note(), which then
 * runs the shared reaction; Add, Scale and Flag change only their field. Journal and reaction last
 * until reset().
 */
#include "support/Probe.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/ComponentRegistry.h"

namespace test {

void Probe::describe(platform::Schema<Probe>& s) {
    s.field("label", &Probe::label)
        .field("counter", &Probe::counter)
        .field("amount", &Probe::amount)
        .field("flag", &Probe::flag)
        .ref("other", &Probe::other)
        .refs("targets", &Probe::targets)
        .setByComponent("woken", "awake")  // as a component's field that its awake() always sets
        .call("Poke", &Probe::Poke)
        .call("Add", &Probe::Add)
        .call("Scale", &Probe::Scale)
        .call("Flag", &Probe::Flag)
        .call("Blink", &Probe::Blink);
}

std::string Probe::name() const {
    return label.empty() ? gameObject().name : label;
}

void Probe::note(const std::string& hook) {
    // The entry goes in first, so a reaction that reads the journal already finds the hook that
    // called it.
    journal().push_back(name() + "." + hook);
    if (reaction()) reaction()(*this, hook);
}

void Probe::onTriggerEnter(platform::BoxCollider& o) {
    note("enter:" + o.gameObject().name);
}
void Probe::onTriggerStay(platform::BoxCollider& o) {
    note("stay:" + o.gameObject().name);
}
void Probe::onTriggerExit(platform::BoxCollider& o) {
    note("exit:" + o.gameObject().name);
}

platform::Routine Probe::Blink() {
    note("blink-on");
    co_await platform::WaitForSeconds{0.5f};
    note("blink-off");
}

std::vector<std::string>& Probe::journal() {
    static std::vector<std::string> entries;
    return entries;
}

std::vector<std::string> Probe::only(const std::string& hook) {
    std::vector<std::string> out;
    const std::string suffix = "." + hook;
    // Without the size test, an entry shorter than the suffix would make the unsigned subtraction
    // wrap and compare() throw.
    for (const std::string& e : journal())
        if (e.size() >= suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(e);
    return out;
}

std::vector<std::string> Probe::of(const std::string& label) {
    std::vector<std::string> out;
    // Searching back from position 0 matches only at the start: label "A" turns "A.start" into
    // "start" and skips "AB.start".
    for (const std::string& e : journal())
        if (e.rfind(label + ".", 0) == 0) out.push_back(e.substr(label.size() + 1));
    return out;
}

std::function<void(Probe&, const std::string&)>& Probe::reaction() {
    static std::function<void(Probe&, const std::string&)> f;
    return f;
}

void Probe::reset() {
    journal().clear();
    reaction() = nullptr;
}

}  // namespace test

namespace {
// Registration happens as this constant is initialised, so no test has to call it.
[[maybe_unused]] const bool registered = platform::ComponentRegistry::instance().add<test::Probe>("Probe");
}
