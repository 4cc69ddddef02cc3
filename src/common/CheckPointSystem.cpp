/*
 * Declares the checkpoint markers and their flags to the schema, with a check that the two lists
 * have equal length.
 */
#include "common/CheckPointSystem.h"

#include <optional>
#include <string>

#include "platform/scene/ComponentRegistry.h"

namespace {
std::optional<platform::ContentFault> flagsMatchMarkers(const CheckPointSystem& system) {
    // Three checkpoints with two flags give a fault on boolCheckPoints; two empty lists pass. An
    // empty result means there is nothing to report.
    if (system.boolCheckPoints.size() != system.checkPoints.size())
        return platform::ContentFault{&system, "boolCheckPoints",
                                      std::to_string(system.boolCheckPoints.size()) + " flags for " +
                                          std::to_string(system.checkPoints.size()) + " checkpoints"};
    return std::nullopt;
}
}  // namespace

void CheckPointSystem::describe(platform::Schema<CheckPointSystem>& s) {
    s.refs("checkPoints", &CheckPointSystem::checkPoints)
        .field("boolCheckPoints", &CheckPointSystem::boolCheckPoints)
        .check(&flagsMatchMarkers);
}

SOULRUN_COMPONENT(CheckPointSystem)
