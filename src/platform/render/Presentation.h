#pragma once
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
    void add(Component& component);
    void remove(Component& component);
    // The component's onEnable is about to be called (true) or its onDisable (false).
    void switched(Component& component, bool on);

    const JoinOrderList<MeshRenderer>& renderers() const { return renderers_; }
    const JoinOrderList<Camera>& cameras() const { return cameras_; }
    const JoinOrderList<Canvas>& canvases() const { return canvases_; }
    const JoinOrderList<AudioSource>& audioSources() const { return audioSources_; }

  private:
    JoinOrderList<MeshRenderer> renderers_{8192};
    JoinOrderList<Camera> cameras_{16};
    JoinOrderList<Canvas> canvases_{64};
    JoinOrderList<AudioSource> audioSources_{256};
};

}  // namespace platform
