#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace platform {

class Image;
class RectTransform;

// A particle effect on the interface: motes that rise from the bottom of `area` (reference pixels from the
// element's lower left corner), sway, grow and fade over their life and are born again. The first child is
// the mote's look; `count` − 1 copies of it are made when the effect is created, so a frame only moves
// and tints them. It runs on its own random source, so the game's draws stay as they are.
class UiParticles : public Component {
  public:
    // Each mote is a scene object drawn every frame; a few hundred fill the screen.
    static constexpr int kMaxCount = 512;

    int count = 24;
    glm::vec2 area{1280.0f, 720.0f};
    glm::vec2 riseSpeed{25.0f, 70.0f};  // reference pixels a second, least and most
    glm::vec2 lifetime{5.0f, 11.0f};    // seconds
    glm::vec2 size{6.0f, 18.0f};
    float sway = 18.0f;  // reference pixels to each side
    glm::vec4 color{1.0f, 0.85f, 0.5f, 0.6f};
    std::uint32_t seed = 12345;

    // Scene data's count; outside 0..kMaxCount it is a load error.
    void setCount(int motes);

    void awake() override;
    void update() override;

    std::size_t alive() const { return motes_.size(); }

  private:
    struct Mote {
        RectTransform* rect = nullptr;
        Image* image = nullptr;
        glm::vec2 origin{0.0f};
        float speed = 0.0f;
        float age = 0.0f;
        float life = 1.0f;
        float size = 1.0f;
        float phase = 0.0f;
    };

    float random01();
    float between(glm::vec2 range);
    void spawn(Mote& mote, bool anywhere);
    void place(Mote& mote);

    std::vector<Mote> motes_;
    std::uint32_t state_ = 1;
};

}  // namespace platform
