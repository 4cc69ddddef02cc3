#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/JoinOrderList.h"

namespace platform {

class Component;
class MeshRenderer;
class Camera;
class Canvas;
class AudioSource;

// What a backend presents each frame, listed as components join the world and are switched on or off, so
// that drawing and audio never sweep every component: the mesh renderers, cameras and canvases switched
// on, and every audio source (a silent one still tells the mixer it is silent), each in the order they
// joined.
class Presentation {
  public:
    Presentation();

    void add(Component& component);
    void remove(Component& component);
    // The component's onEnable is about to be called (true) or its onDisable (false).
    void switched(Component& component, bool on);

    const JoinOrderList<MeshRenderer>& renderers() const { return renderers_; }
    const JoinOrderList<Camera>& cameras() const { return cameras_; }
    const JoinOrderList<Canvas>& canvases() const { return canvases_; }
    const JoinOrderList<AudioSource>& audioSources() const { return audioSources_; }

    // Changes whenever a renderer is switched on or off; no two worlds share a value.
    std::uint64_t renderersVersion() const { return renderersVersion_; }

    // The renderers whose box changed (moved, resized, recoloured) since the drawing last took the
    // changes, each listed once.
    void rendererChanged(MeshRenderer& renderer);
    const std::vector<MeshRenderer*>& changedRenderers() const { return changed_; }
    // The list holds every change since `reader` took them last: no other reader took them in between and
    // none was lost to a full list.
    bool changesCompleteFor(const void* reader) const { return changesReader_ == reader && !changesLost_; }
    void takeChanges(const void* reader);

  private:
    static std::uint64_t nextVersion();

    JoinOrderList<MeshRenderer> renderers_{8192};
    JoinOrderList<Camera> cameras_{16};
    JoinOrderList<Canvas> canvases_{64};
    JoinOrderList<AudioSource> audioSources_{256};
    std::uint64_t renderersVersion_;
    std::vector<MeshRenderer*> changed_;
    const void* changesReader_ = nullptr;
    bool changesLost_ = false;
};

}  // namespace platform
