/*
 * Reads one flag of LevelComplete::boole in awake and, when it is set, writes _color to the
 * Graphic on the same object. The index passes through setIndexOfLvl when it comes from scene
 * data, and awake checks it again before reading the flag. The flag is read once, so a later
 * completion does not recolour a picture already awake.
 */
#include "levels/EndVisualImage.h"

#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Graphic.h"
#include "progression/LevelComplete.h"

void EndVisualImage::describe(platform::Schema<EndVisualImage>& s) {
    s.property("indexOfLvl", &EndVisualImage::setIndexOfLvl, &EndVisualImage::indexOfLvl)
        .field("_color", &EndVisualImage::_color);
}

void EndVisualImage::setIndexOfLvl(int index) {
    const int count = static_cast<int>(LevelComplete::boole.size());
    // With 10 flags, 0 to 9 pass and 10 throws.
    if (index < 0 || index >= count)
        throw std::invalid_argument("expected a level index from 0 to " + std::to_string(count - 1) +
                                    ", got " + std::to_string(index));
    indexOfLvl = index;
}

void EndVisualImage::awake() {
    // The default index 0 does not go through the setter, and it is out of range when the flag
    // list is empty.
    if (indexOfLvl < 0 || indexOfLvl >= static_cast<int>(LevelComplete::boole.size())) {
        platform::Log::info("EndVisualImage: indexOfLvl " + std::to_string(indexOfLvl) +
                            " is outside the levels on " + gameObject().path());
        return;
    }
    const bool complete = LevelComplete::boole[static_cast<std::size_t>(indexOfLvl)];
    if (!complete) return;
    platform::Log::info(platform::Log::boolText(complete));
    if (auto* image = getComponent<platform::Graphic>()) image->color = _color;
}

SOULRUN_COMPONENT(EndVisualImage)
