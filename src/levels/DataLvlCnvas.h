#pragma once
#include <string>

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

// A story level's card data: what finishing it awards and what the card shows it requires. The level's
// finish reads the awards; the level carousel shows them.
class DataLvlCnvas : public platform::Component {
  public:
    static void describe(platform::Schema<DataLvlCnvas>& s);

    std::string artImage;  // the card's picture, a texture file under content/textures
    int lvlNumberRequire = 0;
    std::string skinNameRequire;
    int experienceAward = 0;
    int goldAward = 0;
    std::string chestNameAward;
};
