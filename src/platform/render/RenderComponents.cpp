#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {
namespace {
void describeMeshRenderer(Schema<MeshRenderer>& s) {
    s.field("color", &MeshRenderer::color)
        .field("center", &MeshRenderer::center)
        .field("size", &MeshRenderer::size);
}
void describeCamera(Schema<Camera>& s) {
    s.field("backgroundColor", &Camera::backgroundColor)
        .field("lookAt", &Camera::lookAt)
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane);
}
}  // namespace
SOULRUN_ENGINE_COMPONENT(MeshRenderer, describeMeshRenderer)
SOULRUN_ENGINE_COMPONENT(Camera, describeCamera)
}  // namespace platform
