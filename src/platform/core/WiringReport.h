#pragma once
#include <string_view>
#include <vector>

namespace platform {

class Component;

// Notes references that a scene left unwired: each one is logged once per component, then skipped quietly.
// A reference is known by its name, so two checks of different references never share a report.
class WiringReport {
  public:
    // True when `reference` is set; otherwise logs "<object path>: <type>.<name> is not wired" the first
    // time that the reference named `name` is found empty.
    bool check(const void* reference, const Component& owner, std::string_view name);

  private:
    // the names reported; it grows only in a frame that writes a log line
    std::vector<std::string_view> reported_;
};

}  // namespace platform
