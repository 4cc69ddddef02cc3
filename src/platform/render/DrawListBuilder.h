#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "platform/audio/Voice.h"
#include "platform/render/DrawList.h"

namespace platform {

class World;
class GameObject;
class Canvas;

// Gathers what a backend needs from the world once a frame: the boxes, camera, fog and light, the
// interface elements in drawing order, and the audio sources' state. Reuses its containers.
class DrawListBuilder {
public:
    DrawListBuilder();

    const DrawList& build(const World& world, glm::vec2 screen);
    const std::vector<VoiceState>& voices(const World& world);

private:
    void addCanvas(const Canvas& canvas, glm::vec2 screen);
    void addElement(const GameObject& object, const glm::vec4& parentRect, float scale, glm::vec2 screen);

    DrawList list_;
    std::vector<const Canvas*> canvases_;
    std::vector<VoiceState> voices_;
};

}  // namespace platform
