/*
 * Works out a middle, an extent and a colour for each box, then reads the same three from the draw
 * list and compares them index by index, so a wrong order fails as a wrong place does. Floats are
 * compared exactly, with no tolerance.
 */
#pragma once
// The boxes a draw list should hold for a world as it is now, worked out from nothing kept: every
// switched-on renderer in the order it joined, placed by walking its parents' local positions and scales.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Presentation.h"
#include "platform/world/World.h"

namespace test {

// The renderer is borrowed from the world and must outlive this record; a failure message takes
// the object's path from it.
struct ExpectedBox {
    const platform::MeshRenderer* renderer = nullptr;
    glm::vec3 middle{0.0f}, extent{0.0f};
    glm::vec4 color{0.0f};
};

inline std::vector<ExpectedBox> expectedBoxes(const platform::World& world) {
    std::vector<ExpectedBox> boxes;
    for (const platform::MeshRenderer* r : world.presentation().renderers()) {
        if (!r->isActiveAndEnabled()) continue;
        // Runs from the root down to the renderer's own object. It holds at least that object, so
        // front() below is valid.
        std::vector<const platform::GameObject*> chain;
        for (const platform::GameObject* o = &r->gameObject(); o; o = o->parent())
            chain.insert(chain.begin(), o);
        glm::vec3 position = chain.front()->transform.localPosition();
        glm::vec3 scale = chain.front()->transform.localScale();
        for (std::size_t i = 1; i < chain.size(); ++i) {
            // The offset is scaled by the parents alone, so this comes before the object's own
            // scale is multiplied in. A root at x 10 with scale 2 and a child at 3 with scale 0.5
            // give 10 + 2 * 3 = 16 and a scale of 1; the other order would give 13.
            position = position + scale * chain[i]->transform.localPosition();
            scale = scale * chain[i]->transform.localScale();
        }
        boxes.push_back({r, position + scale * r->center(), scale * r->size(), r->color()});
    }
    return boxes;
}

// The draw list's boxes against the world's, the first difference named by its object's path.
inline ::testing::AssertionResult boxesMatchWorld(const platform::DrawList& list,
                                                  const platform::World& world) {
    const std::vector<ExpectedBox> expected = expectedBoxes(world);
    // Comes first because the loop indexes the list by the expected count.
    if (list.boxes.size() != expected.size())
        return ::testing::AssertionFailure()
               << list.boxes.size() << " boxes drawn, " << expected.size() << " renderers switched on";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const platform::BoxInstance& box = list.boxes[i];
        const ExpectedBox& want = expected[i];
        const glm::vec3 middle(box.model[3]);
        // The diagonal is the size only while the model has no rotation; the other cells are not
        // compared.
        const glm::vec3 extent(box.model[0][0], box.model[1][1], box.model[2][2]);
        if (middle != want.middle || extent != want.extent || box.color != want.color)
            return ::testing::AssertionFailure()
                   << "box " << i << " of " << want.renderer->gameObject().path() << " drawn at (" << middle.x
                   << ", " << middle.y << ", " << middle.z << ") size (" << extent.x << ", " << extent.y
                   << ", " << extent.z << ") colour (" << box.color.r << ", " << box.color.g << ", "
                   << box.color.b << "); it is at (" << want.middle.x << ", " << want.middle.y << ", "
                   << want.middle.z << ") size (" << want.extent.x << ", " << want.extent.y << ", "
                   << want.extent.z << ") colour (" << want.color.r << ", " << want.color.g << ", "
                   << want.color.b << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace test
