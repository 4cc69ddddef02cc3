#pragma once
#include <string>

#include "app/RunOptions.h"
#include "platform/ads/SimulatedAdClient.h"

namespace app {

// Reads the settings file of the configuration folder into AdSettings::current() and lets the --ad-key
// and --privacy-url flags override it. A malformed file is reported in `warning` and the defaults hold; a
// bad flag value is an error (false, with the line in `error`).
bool applyAdSettings(const RunOptions& options, std::string& warning, std::string& error);

// The simulated network of this run: --ad-fill, --ad-latency, --ad-close; cards only in the window.
bool configureAdNetwork(const RunOptions& options, bool windowed, platform::AdNetworkSettings& out,
                        std::string& error);

}  // namespace app
