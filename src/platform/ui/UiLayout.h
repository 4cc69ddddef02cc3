#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace platform {

class GameObject;
class Canvas;

// Where interface elements are on the screen: rectangles (x, y, width, height) in screen pixels with
// y upwards, from the element's canvas down through the rect transforms.
struct UiLayout {
    // The canvas an element belongs to (the nearest one above it, or on it), or null.
    static const Canvas* canvasOf(const GameObject& object);
    static glm::vec4 screenRect(const GameObject& object, glm::vec2 screen);
    // A canvas that is not inside another one; a canvas inside another is drawn as part of it.
    static bool isRootCanvas(const Canvas& canvas);
    // Orders canvases as they are drawn: by sorting order, ties in world order, the last on top. In place
    // and without a buffer from the heap (the list is short).
    static void sortForDrawing(std::vector<const Canvas*>& canvases);
    static bool contains(const glm::vec4& rect, glm::vec2 point) {
        return point.x >= rect.x && point.x <= rect.x + rect.z && point.y >= rect.y &&
               point.y <= rect.y + rect.w;
    }
};

}  // namespace platform
