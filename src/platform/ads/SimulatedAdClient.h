#pragma once
#include <array>
#include <cstddef>

#include "platform/ads/AdClient.h"

namespace platform {

// An advertising client without a network: each kind is loaded when its flag says so, and shows are
// counted instead of displayed.
class SimulatedAdClient : public AdClient {
  public:
    std::array<bool, 3> loaded{true, true, true};

    bool isLoaded(AdKind kind) const override;
    void show(AdKind kind) override;
    int shows(AdKind kind) const;
    void setLoaded(AdKind kind, bool isLoaded);

  private:
    std::array<int, 3> shows_{};
};

}  // namespace platform
