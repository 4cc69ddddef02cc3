/*
 * Registers the three speed values by name, so that the scene's data can reach the private fields.
 */
#include "player/DataZuzuze.h"

#include "platform/scene/ComponentRegistry.h"

void DataZuzuze::describe(platform::Schema<DataZuzuze>& s) {
    s.field("_speed", &DataZuzuze::_speed)
        .field("_speedForce", &DataZuzuze::_speedForce)
        .field("_speedDefault", &DataZuzuze::_speedDefault);
}

SOULRUN_COMPONENT(DataZuzuze)
