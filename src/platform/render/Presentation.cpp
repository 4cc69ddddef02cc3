/*
 * Keeps the lists of what is drawn and heard in step with the components. Joining lists audio
 * sources only; the drawn kinds enter and leave through switched(). Renderers that change while
 * shown queue up in changed_, each guarded by its own changeListed_ flag, until a reader takes
 * them.
 */
#include "platform/render/Presentation.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"

namespace platform {

Presentation::Presentation() : renderersVersion_(nextVersion()) {
    changed_.reserve(1024);
}

// The counter is shared by all presentations and starts at 1, so equal versions mean the same
// presentation with the same renderers.
std::uint64_t Presentation::nextVersion() {
    static std::uint64_t last = 0;
    return ++last;
}

void Presentation::add(Component& component) {
    if (auto* source = dynamic_cast<AudioSource*>(&component)) audioSources_.add(source);
}

void Presentation::remove(Component& component) {
    switched(component, false);
    if (auto* source = dynamic_cast<AudioSource*>(&component)) audioSources_.remove(source);
    // The queue holds bare pointers, so a renderer that leaves must come out of it or the next
    // reader would follow a dead one.
    if (auto* renderer = dynamic_cast<MeshRenderer*>(&component); renderer && renderer->changeListed_) {
        std::erase(changed_, renderer);
        renderer->changeListed_ = false;
    }
}

void Presentation::switched(Component& component, bool on) {
    auto list = [on](auto& into, auto* item) {
        // The casts below give null for a component of another kind.
        if (!item) return;
        if (on)
            into.add(item);
        else
            into.remove(item);
    };
    if (auto* renderer = dynamic_cast<MeshRenderer*>(&component)) {
        list(renderers_, renderer);
        renderer->shown_ = on;
        if (on) renderer->presentation_ = this;
        renderersVersion_ = nextVersion();
    }
    list(cameras_, dynamic_cast<Camera*>(&component));
    list(canvases_, dynamic_cast<Canvas*>(&component));
}

void Presentation::rendererChanged(MeshRenderer& renderer) {
    if (renderer.changeListed_) return;
    // a full list is not grown in the frame: the drawing then works out every box again
    if (changed_.size() == changed_.capacity()) {
        changesLost_ = true;
        return;
    }
    renderer.changeListed_ = true;
    changed_.push_back(&renderer);
}

void Presentation::takeChanges(const void* reader) {
    // The flags go down before the list is emptied; one left up would keep its renderer from being
    // listed again.
    for (MeshRenderer* renderer : changed_) renderer->changeListed_ = false;
    changed_.clear();
    changesLost_ = false;
    changesReader_ = reader;
}

}  // namespace platform
