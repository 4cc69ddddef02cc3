#pragma once
#include <cstdint>

namespace platform {
class Component;
}

// Notes references that a scene left unwired: each one is logged once per component, then skipped quietly.
class WiringReport {
  public:
    // True when `reference` is set; otherwise logs "<object path>: <type>.<name> is not wired" the first
    // time that `slot` (0 to 31) is found empty.
    bool check(const void* reference, const platform::Component& owner, const char* name, unsigned slot);

  private:
    std::uint32_t reported_ = 0;
};
