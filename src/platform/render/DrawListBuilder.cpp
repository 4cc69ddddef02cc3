/*
 * Turns the world's components into one frame's draw list, and gathers the audio sources' voice
 * states. A build sweeps the components once: boxes go straight into the list, the first active
 * camera sets the view, and root canvases are set aside, sorted and then walked depth first, so
 * that interface items land in drawing order. Both results are references to members that the next
 * call overwrites. The interface items point at strings inside the components, so the list has to
 * be used before those change.
 */
#include "platform/render/DrawListBuilder.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

namespace platform {

DrawListBuilder::DrawListBuilder() {
    list_.boxes.reserve(8192);
    list_.ui.reserve(512);
    canvases_.reserve(16);
    voices_.reserve(64);
}

// With no active camera the view of the build before stays, since clear() empties only the boxes
// and the interface items.
const DrawList& DrawListBuilder::build(const World& world, glm::vec2 screen) {
    list_.clear();
    canvases_.clear();
    bool haveCamera = false;
    for (const Component* c : world.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (const auto* r = dynamic_cast<const MeshRenderer*>(c)) {
            glm::vec3 origin, scale;
            r->gameObject().transform.worldPlacement(origin, scale);
            // The scale applies before the translation, and the offset is scaled too: an object at
            // (0, 0, 10) with scale (2, 1, 2), center (0, 0.5, 0) and size (1, 3, 1) gives a box
            // of 2 x 3 x 2 around (0, 0.5, 10).
            glm::mat4 model = glm::translate(glm::mat4(1.0f), origin + scale * r->center);
            model = glm::scale(model, scale * r->size);
            list_.boxes.push_back(BoxInstance{model, r->color});
        } else if (const auto* cam = dynamic_cast<const Camera*>(c); cam && !haveCamera) {
            haveCamera = true;
            const glm::vec3 eye = cam->gameObject().transform.position();
            list_.camera.position = eye;
            // lookAt is an offset from the eye, not a point in the world.
            list_.camera.target = eye + cam->lookAt;
            list_.camera.background = cam->backgroundColor;
            list_.camera.fovYDegrees = cam->fieldOfView;
            list_.camera.nearZ = cam->nearClipPlane;
            list_.camera.farZ = cam->farClipPlane;
        } else if (const auto* canvas = dynamic_cast<const Canvas*>(c);
                   canvas && UiLayout::isRootCanvas(*canvas)) {
            canvases_.push_back(canvas);
        }
    }
    list_.fog = FogView{RenderSettings::fog, RenderSettings::fogColor, RenderSettings::fogStartDistance,
                        RenderSettings::fogEndDistance};
    list_.ambient = RenderSettings::ambientLight;
    list_.lightDirection = RenderSettings::lightDirection;
    UiLayout::sortForDrawing(canvases_);
    for (const Canvas* canvas : canvases_) addCanvas(*canvas, screen);
    return list_;
}

void DrawListBuilder::addCanvas(const Canvas& canvas, glm::vec2 screen) {
    const float scale = canvas.scaleFor(screen);
    const glm::vec4 full{0.0f, 0.0f, screen.x, screen.y};
    // The canvas's own object adds no items; only what hangs below it is walked.
    for (const GameObject* child : canvas.gameObject().children()) addElement(*child, full, scale, screen);
}

void DrawListBuilder::addElement(const GameObject& object, const glm::vec4& parentRect, float scale,
                                 glm::vec2 screen) {
    // An inactive object takes its whole subtree with it.
    if (!object.activeInHierarchy()) return;
    const RectTransform* rt = object.getComponent<RectTransform>();
    const glm::vec4 rect = rt ? rt->resolve(parentRect, scale) : parentRect;
    // the draw list's rectangles have their origin at the top left, y downwards
    const glm::vec4 screenRect{rect.x, screen.y - (rect.y + rect.w), rect.z, rect.w};
    for (const auto& c : object.components()) {
        if (!c->enabled()) continue;
        UiItem item;
        // On a screen 1080 high, a layout rect at y 100 and 50 high has its top edge at 1080 -
        // (100 + 50) = 930.
        item.rect = screenRect;
        if (const auto* image = dynamic_cast<const Image*>(c.get())) {
            // Leaves out this graphic only: the children are still walked below.
            if (image->color.a <= 0.0f) continue;
            item.kind = image->sprite.empty() ? UiItem::Kind::Quad : UiItem::Kind::Texture;
            item.color = image->color;
            item.fill = image->fillMethod;
            item.fillAmount = image->fillAmount();
            item.fillOrigin = image->fillOrigin;
            item.texture = image->sprite.empty() ? nullptr : &image->sprite;
        } else if (const auto* raw = dynamic_cast<const RawImage*>(c.get())) {
            if (raw->color.a <= 0.0f || raw->texture.empty()) continue;
            item.kind = UiItem::Kind::Texture;
            item.color = raw->color;
            item.texture = &raw->texture;
        } else if (const auto* text = dynamic_cast<const Text*>(c.get())) {
            if (text->text.empty() || text->color.a <= 0.0f) continue;
            item.kind = UiItem::Kind::Text;
            item.color = text->color;
            item.text = &text->text;
            // From canvas units to pixels: size 24 at scale 1.5 is drawn at 36.
            item.fontSize = text->fontSize * scale;
            item.align = text->alignment;
            item.bold = text->bold;
        } else {
            continue;
        }
        list_.ui.push_back(item);
    }
    // Children follow the object's own items and so draw over them. They get the unflipped rect,
    // because layout works with y upwards.
    for (const GameObject* child : object.children()) addElement(*child, rect, scale, screen);
}

// Sources that are switched off are taken as well: nothing here tests for active ones.
const std::vector<VoiceState>& DrawListBuilder::voices(const World& world) {
    voices_.clear();
    for (const Component* c : world.components())
        if (const auto* source = dynamic_cast<const AudioSource*>(c)) voices_.push_back(source->voice());
    return voices_;
}

}  // namespace platform
