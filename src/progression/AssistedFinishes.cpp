/*
 * Keeps the assist mark and the last plain time of a level in the preferences as finishes come in.
 */
#include "progression/AssistedFinishes.h"

#include <cmath>

#include "platform/storage/Prefs.h"

namespace AssistedFinishes {

std::string assistedKey(int level) {
    return "assisted_finish_" + std::to_string(level);
}

std::string plainKey(int level) {
    return "plain_finish_" + std::to_string(level);
}

// A plain finish drops both keys, since the stored time is plain again. The limit on previous
// keeps its hundredths within an int.
void finished(int level, float previous, bool assisted) {
    using platform::Prefs;
    if (!assisted) {
        Prefs::deleteKey(assistedKey(level));
        Prefs::deleteKey(plainKey(level));
        return;
    }
    // the time about to be replaced is a plain one: keep it beside the assisted one
    if (!AssistedFinishes::assisted(level) && previous > 0.0f && std::isfinite(previous) && previous < 1.0e6f)
        Prefs::setInt(plainKey(level), static_cast<int>(std::lround(previous * 100.0f)));
    // Written last, as the test above needs the old mark: a second assisted finish in a row leaves
    // the plain time untouched.
    Prefs::setInt(assistedKey(level), 1);
}

bool assisted(int level) {
    return platform::Prefs::getInt(assistedKey(level), 0) == 1;
}

float plainTime(int level) {
    const int hundredths = platform::Prefs::getInt(plainKey(level), 0);
    return hundredths > 0 ? static_cast<float>(hundredths) / 100.0f : 0.0f;
}

}  // namespace AssistedFinishes
