#include "platform/render/Presentation.h"

#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"

namespace platform {

void Presentation::add(Component& component) {
    if (auto* source = dynamic_cast<AudioSource*>(&component)) audioSources_.add(source);
}

void Presentation::remove(Component& component) {
    switched(component, false);
    if (auto* source = dynamic_cast<AudioSource*>(&component)) audioSources_.remove(source);
}

void Presentation::switched(Component& component, bool on) {
    auto list = [on](auto& into, auto* item) {
        if (!item) return;
        if (on)
            into.add(item);
        else
            into.remove(item);
    };
    list(renderers_, dynamic_cast<MeshRenderer*>(&component));
    list(cameras_, dynamic_cast<Camera*>(&component));
    list(canvases_, dynamic_cast<Canvas*>(&component));
}

}  // namespace platform
