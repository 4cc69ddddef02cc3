/*
 * Turns the world into the flat list a backend draws. build() brings the boxes up to date, copies
 * camera, fog and light, then handles the sorted root canvases: planInterface() flattens their
 * objects into nodes_ and graphics_, addCanvas() derives each active node's rectangle from its
 * parent's, and addGraphic() appends the items. dropHidden() runs last, since it needs the
 * finished drawing order. Boxes and plan are kept between frames, while the items are made anew on
 * each build. Items point at the components' own strings, so those must outlive the use of the
 * list.
 */
#include "platform/world/DrawListBuilder.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Presentation.h"
#include "platform/scene/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "platform/world/World.h"

namespace platform {

DrawListBuilder::DrawListBuilder() {
    list_.reserve();
    drawn_.reserve(DrawList::kBoxCapacity);
    canvases_.reserve(16);
    voices_.reserve(64);
    plans_.reserve(16);
    nodes_.reserve(1024);
    graphics_.reserve(1024);
    rects_.reserve(1024);
    scales_.reserve(1024);
}

const DrawList& DrawListBuilder::build(World& world, glm::vec2 screen) {
    list_.ui.clear();
    canvases_.clear();
    updateBoxes(world);
    const Presentation& shown = world.presentation();
    // The first active camera supplies the view and ends the search. With none active, the list
    // keeps the camera values of the build before.
    for (const Camera* cam : shown.cameras()) {
        if (!cam->isActiveAndEnabled()) continue;
        const glm::vec3 eye = cam->gameObject().transform.position();
        list_.camera.position = eye;
        list_.camera.target = eye + cam->lookAt;
        list_.camera.background = cam->backgroundColor;
        list_.camera.fovYDegrees = cam->fieldOfView;
        list_.camera.nearZ = cam->nearClipPlane;
        list_.camera.farZ = cam->farClipPlane;
        break;
    }
    for (const Canvas* canvas : shown.canvases())
        if (canvas->isActiveAndEnabled() && UiLayout::isRootCanvas(*canvas)) canvases_.push_back(canvas);
    list_.fog = FogView{RenderSettings::fog, RenderSettings::fogColor, RenderSettings::fogStartDistance,
                        RenderSettings::fogEndDistance};
    list_.ambient = RenderSettings::ambientLight;
    list_.lightDirection = RenderSettings::lightDirection;
    // Sorting comes before planning because the plan is compared with canvases_ position by
    // position, and a changed order has to count as a new plan.
    UiLayout::sortForDrawing(canvases_);
    planInterface();
    for (const CanvasPlan& plan : plans_) addCanvas(plan, screen);
    dropHidden(screen);
    return list_;
}

namespace {

// Rectangles are x, y, width, height, and shared edges count as covered: {0, 0, 100, 100} covers
// {10, 10, 90, 50}, whose right edge is also at 100.
bool covers(const glm::vec4& outer, const glm::vec4& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.z <= outer.x + outer.z &&
           inner.y + inner.w <= outer.y + outer.w;
}

// A flat quad of full alpha, whole: it hides what lies under it. (A texture may have clear pixels.)
bool isOpaque(const UiItem& item) {
    return item.kind == UiItem::Kind::Quad && item.color.a >= 1.0f &&
           (item.fill == FillMethod::None || item.fillAmount >= 1.0f);
}

// A rectangle that only touches the screen's edge has no pixel on it and counts as off, as does
// one of zero or negative size.
bool offScreen(const glm::vec4& r, glm::vec2 screen) {
    return r.x >= screen.x || r.y >= screen.y || r.x + r.z <= 0.0f || r.y + r.w <= 0.0f || r.z <= 0.0f ||
           r.w <= 0.0f;
}

}  // namespace

void DrawListBuilder::dropHidden(glm::vec2 screen) {
    std::vector<UiItem>& ui = list_.ui;
    coverCount_ = 0;
    // from the top down, the kept elements packed towards the end in their order
    std::size_t kept = ui.size();
    // Walking down from the topmost item means covers_ holds only rectangles drawn later than the
    // one being tested.
    for (std::size_t i = ui.size(); i-- > 0;) {
        const UiItem& item = ui[i];
        if (offScreen(item.rect, screen)) continue;
        bool hidden = false;
        // One cover must contain the whole item. An item hidden only by several covers together is
        // kept, which costs drawing time but never changes the picture.
        for (std::size_t c = 0; c < coverCount_ && !hidden; ++c) hidden = covers(covers_[c], item.rect);
        if (hidden) continue;
        if (isOpaque(item)) {
            const float area = item.rect.z * item.rect.w;
            // With all slots taken, slot starts at kCovers, meaning none, and the loop looks for
            // the smallest cover below the new area. If the smallest is 20, an area of 50 replaces
            // it, while an area of 10 finds no slot and is not remembered.
            std::size_t slot = coverCount_ < kCovers ? coverCount_++ : kCovers;
            if (slot == kCovers)  // full: the new one takes the place of the smallest if it is larger
                for (std::size_t c = 0; c < kCovers; ++c)
                    if (covers_[c].z * covers_[c].w < area &&
                        (slot == kCovers || covers_[c].z * covers_[c].w < covers_[slot].z * covers_[slot].w))
                        slot = c;
            if (slot < kCovers) covers_[slot] = item.rect;
        }
        --kept;
        // kept is never below i here, so the copy lands on an item already looked at. Of items 0
        // to 4 with 1 and 3 hidden, 4 stays, 2 moves to 3 and 0 moves to 2; the erase then removes
        // the first two places.
        if (kept != i) ui[kept] = item;
    }
    ui.erase(ui.begin(), ui.begin() + static_cast<std::ptrdiff_t>(kept));
}

void DrawListBuilder::updateBoxes(World& world) {
    Presentation& shown = world.presentation();
    if (drawnVersion_ == shown.renderersVersion() && shown.changesCompleteFor(this)) {
        // drawSlot_ may be left from an earlier layout, when the renderer was still drawn, and now
        // belong to another box. Only a renderer found at its own slot in drawn_ may write there.
        for (const MeshRenderer* r : shown.changedRenderers())
            if (r->drawSlot_ < drawn_.size() && drawn_[r->drawSlot_] == r)
                placeBox(*r, list_.boxes[r->drawSlot_]);
    } else {
        list_.boxes.clear();
        drawn_.clear();
        for (MeshRenderer* r : shown.renderers()) {
            if (!r->isActiveAndEnabled()) continue;
            // The slot is taken before the push, so it is the index of this renderer in drawn_ and
            // of its box in list_.boxes. Both must grow together.
            r->drawSlot_ = drawn_.size();
            drawn_.push_back(r);
            placeBox(*r, list_.boxes.emplace_back());
        }
        drawnVersion_ = shown.renderersVersion();
    }
    // Taken on both paths: a full layout has read the current placements, so the changes waiting
    // until now are covered by it too.
    shown.takeChanges(this);
}

void DrawListBuilder::placeBox(const MeshRenderer& renderer, BoxInstance& box) {
    glm::vec3 origin, scale;
    renderer.gameObject().transform.worldPlacement(origin, scale);
    // The renderer's centre and size are in local units, so both are scaled. With origin y 1,
    // scale 2, centre y 0.5 and size y 1, the middle is at y 2 and the box is 2 high.
    const glm::vec3 middle = origin + scale * renderer.center();
    const glm::vec3 extent = scale * renderer.size();
    // the unit cube scaled, then moved (no rotation on the track), written in place column by column
    box.model[0] = glm::vec4(extent.x, 0.0f, 0.0f, 0.0f);
    box.model[1] = glm::vec4(0.0f, extent.y, 0.0f, 0.0f);
    box.model[2] = glm::vec4(0.0f, 0.0f, extent.z, 0.0f);
    box.model[3] = glm::vec4(middle, 1.0f);
    box.color = renderer.color();
}

// Keeps the plan while the hierarchy's generation and the sequence of canvases are unchanged.
// Otherwise all of it is rebuilt, because nodes and graphics refer to each other by index across
// the shared vectors.
void DrawListBuilder::planInterface() {
    bool same = plannedAt_ == GameObject::hierarchyGeneration() && plans_.size() == canvases_.size();
    for (std::size_t i = 0; same && i < plans_.size(); ++i) same = plans_[i].canvas == canvases_[i];
    if (same) return;
    plannedAt_ = GameObject::hierarchyGeneration();
    plans_.clear();
    nodes_.clear();
    graphics_.clear();
    for (const Canvas* canvas : canvases_) {
        // The canvas's own object gets no node; its children start at parent -1 and are laid out
        // against the whole screen.
        CanvasPlan plan{canvas, nodes_.size(), 0};
        for (const GameObject* child : canvas->gameObject().children()) planElement(*child, -1);
        plan.nodeEnd = nodes_.size();
        plans_.push_back(plan);
    }
    rects_.resize(nodes_.size());
    scales_.resize(nodes_.size());
}

// Adds the object before its children, so a parent's index is always lower than its descendants'.
// For A with children B and C, and D under B, the order is A, B, D, C, and the subtrees end at 4,
// 3, 3 and 4.
void DrawListBuilder::planElement(const GameObject& object, std::ptrdiff_t parent) {
    const std::size_t index = nodes_.size();
    UiNode node;
    node.object = &object;
    node.rect = object.getComponent<RectTransform>();
    node.parent = parent;
    node.firstGraphic = graphics_.size();
    for (const auto& c : object.components()) {
        UiGraphic g;
        if ((g.image = dynamic_cast<const Image*>(c.get()))) {
        } else if ((g.raw = dynamic_cast<const RawImage*>(c.get()))) {
        } else if ((g.text = dynamic_cast<const Text*>(c.get()))) {
        } else {
            continue;
        }
        graphics_.push_back(g);
    }
    // The range is closed before the children add their graphics, which keeps each node's graphics
    // contiguous.
    node.graphicEnd = graphics_.size();
    nodes_.push_back(node);
    for (const GameObject* child : object.children()) planElement(*child, static_cast<std::ptrdiff_t>(index));
    // Written through the index because the recursion may have made nodes_ reallocate.
    nodes_[index].subtreeEnd = nodes_.size();
}

void DrawListBuilder::addCanvas(const CanvasPlan& plan, glm::vec2 screen) {
    const float scale = plan.canvas->scaleFor(screen);
    const glm::vec4 full{0.0f, 0.0f, screen.x, screen.y};
    for (std::size_t i = plan.firstNode; i < plan.nodeEnd;) {
        const UiNode& node = nodes_[i];
        if (!node.object->activeInHierarchy()) {
            // An inactive object takes its descendants with it. Jumping over them also means no
            // node visited reads a parent rectangle left from an earlier frame.
            i = node.subtreeEnd;
            continue;
        }
        const auto parent = static_cast<std::size_t>(node.parent);
        const glm::vec4& parentRect = node.parent < 0 ? full : rects_[parent];
        const glm::vec2 parentScale = node.parent < 0 ? glm::vec2(1.0f) : scales_[parent];
        const glm::vec2 ownScale{node.object->transform.localScale()};
        // An object without a RectTransform passes its parent's rectangle on to its children
        // unchanged.
        glm::vec4 rect = parentRect;
        if (node.rect)
            rect = parentScale == glm::vec2(1.0f) && ownScale == glm::vec2(1.0f)
                       ? node.rect->resolve(parentRect, scale)
                       : node.rect->resolve(parentRect, scale, parentScale, ownScale);
        rects_[i] = rect;
        scales_[i] = parentScale * ownScale;
        // the draw list's rectangles have their origin at the top left, y downwards
        const glm::vec4 screenRect{rect.x, screen.y - (rect.y + rect.w), rect.z, rect.w};
        for (std::size_t g = node.firstGraphic; g < node.graphicEnd; ++g)
            addGraphic(graphics_[g], screenRect, scale, scales_[i].y);
        ++i;
    }
}

// Each item is written in place in the list: one built aside and copied in costs more than the rest of
// the interface.
void DrawListBuilder::addGraphic(const UiGraphic& graphic, const glm::vec4& screenRect, float scale,
                                 float elementScale) {
    if (const Image* image = graphic.image) {
        if (!image->enabled() || image->color.a <= 0.0f) return;
        UiItem& item = list_.ui.emplace_back();
        item.rect = screenRect;
        item.kind = image->sprite.empty() ? UiItem::Kind::Quad : UiItem::Kind::Texture;
        item.color = image->color;
        item.fill = image->fillMethod;
        item.fillAmount = image->fillAmount();
        item.fillOrigin = image->fillOrigin;
        // An image without a sprite is a plain quad, whereas a raw image without a texture is
        // skipped altogether.
        item.texture = image->sprite.empty() ? nullptr : &image->sprite;
        // The outline comes last: its appends may reallocate the list, after which item must not
        // be used.
        if (image->outlineWidth > 0.0f)
            addOutline(screenRect, image->outlineWidth * scale * elementScale, image->outlineColor);
    } else if (const RawImage* raw = graphic.raw) {
        if (!raw->enabled() || raw->color.a <= 0.0f || raw->texture.empty()) return;
        UiItem& item = list_.ui.emplace_back();
        item.rect = screenRect;
        item.kind = UiItem::Kind::Texture;
        item.color = raw->color;
        item.texture = &raw->texture;
    } else if (const Text* text = graphic.text) {
        if (!text->enabled() || text->text.empty() || text->color.a <= 0.0f) return;
        UiItem& item = list_.ui.emplace_back();
        item.rect = screenRect;
        item.kind = UiItem::Kind::Text;
        item.color = text->color;
        item.text = &text->text;
        item.fontSize = text->fontSize * scale * Text::sizeScale;
        const bool shrinks = text->smallestSize > 0.0f && text->smallestSize < text->fontSize;
        const float smallest = shrinks ? text->smallestSize : text->fontSize;
        // The lower limit leaves out Text::sizeScale, so enlarged text may shrink back to its
        // normal size. At size 40, canvas scale 1 and sizeScale 1.5, the text asks for 60 and may
        // go down to 40.
        item.smallestFontSize = Text::sizeScale > 1.0f || shrinks ? smallest * scale : 0.0f;
        item.textScale = elementScale;
        item.align = text->alignment;
        item.bold = text->bold;
    }
}

// Four bars just outside the rectangle.
void DrawListBuilder::addOutline(const glm::vec4& r, float width, const glm::vec4& color) {
    // The upper and lower bars include the corners, so no two bars overlap and a translucent
    // colour is not blended twice. For {10, 20, 100, 50} and width 2, the first is {8, 18, 104, 2}
    // and the left one {8, 20, 2, 50}.
    const glm::vec4 bars[4] = {{r.x - width, r.y - width, r.z + 2.0f * width, width},
                               {r.x - width, r.y + r.w, r.z + 2.0f * width, width},
                               {r.x - width, r.y, width, r.w},
                               {r.x + r.z, r.y, width, r.w}};
    for (const glm::vec4& bar : bars) {
        UiItem& item = list_.ui.emplace_back();
        item.rect = bar;
        item.color = color;
    }
}

// The returned vector is refilled by the next call, so a caller that needs the states longer has
// to copy them.
const std::vector<VoiceState>& DrawListBuilder::voices(const World& world) {
    voices_.clear();
    for (const AudioSource* source : world.presentation().audioSources()) voices_.push_back(source->voice());
    return voices_;
}

}  // namespace platform
