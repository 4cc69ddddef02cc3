/*
 * Turns the command line's ad options into settings in two steps. applyAdSettings fills the shared
 * AdSettings::current() from config.json and lets the flags override it; configureAdNetwork checks
 * the simulator's flags and copies the app key out of that same object. The first therefore has to
 * run before the second, or the network gets a key without this run's overrides. Both stop at the
 * first bad value, and fields set before it keep their new values.
 */
#include "app/AdOptions.h"

#include <sstream>

#include "platform/ads/AdSettings.h"
#include "platform/core/Application.h"

namespace app {

bool applyAdSettings(const RunOptions& options, std::string& warning, std::string& error) {
    platform::AdSettings& settings = platform::AdSettings::current();
    settings = platform::readAdSettings(platform::defaultConfigDirectory() / "config.json", warning);
    if (!options.adKey.empty()) {
        if (!platform::AdSettings::isAppKey(options.adKey)) {
            error = "--ad-key: expected 48 hexadecimal digits";
            return false;
        }
        settings.appKey = options.adKey;
    }
    if (!options.privacyUrl.empty()) {
        if (!platform::Application::isWebAddress(options.privacyUrl)) {
            error = "--privacy-url: expected an http:// or https:// address";
            return false;
        }
        settings.privacyPolicyUrl = options.privacyUrl;
    }
    return true;
}

bool configureAdNetwork(const RunOptions& options, bool windowed, platform::AdNetworkSettings& out,
                        std::string& error) {
    // All kinds start off, so "none" and an empty list leave nothing filled. An empty name between
    // two commas counts as unknown and is refused.
    out.fill = {false, false, false};
    if (options.adFill != "none") {
        std::stringstream list(options.adFill);
        std::string name;
        while (std::getline(list, name, ',')) {
            bool known = false;
            for (platform::AdKind kind : {platform::AdKind::Interstitial, platform::AdKind::RewardedVideo,
                                          platform::AdKind::Banner}) {
                if (name != platform::adKindName(kind)) continue;
                out.fill[static_cast<std::size_t>(kind)] = true;
                known = true;
            }
            if (!known) {
                error = "--ad-fill: unknown ad kind \"" + name +
                        "\" (kinds: interstitial, rewardedVideo, banner, or none)";
                return false;
            }
        }
    }
    const double latency = options.adLatency.value_or(windowed ? 1.0 : 0.0);
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(latency >= 0.0 && latency <= 3600.0)) {
        error = "--ad-latency: expected seconds from 0 to 3600";
        return false;
    }
    out.latencySeconds = static_cast<float>(latency);
    if (options.adClose != "finished" && options.adClose != "early") {
        error = "--ad-close: expected \"finished\" or \"early\"";
        return false;
    }
    out.closedFinished = options.adClose == "finished";
    out.presentCards = options.adCards.value_or(windowed);
    out.configuredKey = platform::AdSettings::current().appKey;
    return true;
}

}  // namespace app
