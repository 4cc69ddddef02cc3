/*
 * Describes the mesh renderer and the camera to the scene loader, and holds the renderer's
 * setters, which report a real change to the presentation that shows it.
 */
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Presentation.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {

void MeshRenderer::describe(Schema<MeshRenderer>& s) {
    s.field("color", &MeshRenderer::color_)
        .field("center", &MeshRenderer::center_)
        .field("size", &MeshRenderer::size_);
}

void MeshRenderer::setColor(const glm::vec4& color) {
    // Setting the same value again costs no redraw of the box.
    if (color == color_) return;
    color_ = color;
    changed();
}

void MeshRenderer::setCenter(const glm::vec3& center) {
    if (center == center_) return;
    center_ = center;
    changed();
}

void MeshRenderer::setSize(const glm::vec3& size) {
    if (size == size_) return;
    size_ = size;
    changed();
}

// Only a renderer that is drawn is listed: one switched on is drawn afresh anyway.
void MeshRenderer::changed() {
    // shown_ also guards the pointer: presentation_ is null until the renderer is first switched
    // on.
    if (shown_ && !changeListed_) presentation_->rendererChanged(*this);
}

namespace {
void describeCamera(Schema<Camera>& s) {
    s.field("backgroundColor", &Camera::backgroundColor)
        .field("lookAt", &Camera::lookAt)
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane);
}
}  // namespace
// Runs during static initialisation. The macro names its variable after the line, so each
// registration needs a line of its own.
SOULRUN_COMPONENT(MeshRenderer, MeshRenderer::describe)
SOULRUN_COMPONENT(Camera, describeCamera)
}  // namespace platform
