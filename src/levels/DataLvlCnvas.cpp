/*
 * Binds the card's values to their content names and holds no behaviour of its own. Values that
 * the content leaves out keep the defaults from the class.
 */
#include "levels/DataLvlCnvas.h"

#include "platform/scene/ComponentRegistry.h"

void DataLvlCnvas::describe(platform::Schema<DataLvlCnvas>& s) {
    s.field("artImage", &DataLvlCnvas::artImage)
        .field("lvlNumberRequire", &DataLvlCnvas::lvlNumberRequire)
        .field("skinNameRequire", &DataLvlCnvas::skinNameRequire)
        .field("experienceAward", &DataLvlCnvas::experienceAward)
        .field("goldAward", &DataLvlCnvas::goldAward)
        .field("chestNameAward", &DataLvlCnvas::chestNameAward);
}

SOULRUN_COMPONENT(DataLvlCnvas)
