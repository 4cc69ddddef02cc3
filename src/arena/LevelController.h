#pragma once
#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Camera;
class GameObject;
}  // namespace platform

class Generator;

// The arena's difficulty: the current level, the fog colours of the harder levels and the blend towards
// them. Shares its scene object with the block generator, which raises the level as the distance grows.
class LevelController : public platform::Component {
  public:
    enum class eLevels : int { Easy = 0, Medium = 1, Hard = 2, Hell = 3 };

    static void describe(platform::Schema<LevelController>& s);

    void awake() override;

    // One blend step of the fog and the camera background towards `color`.
    void ChangeFOGcolor(glm::vec4 color);
    void ToEasyLevel();
    void ToMediumLevel();

    glm::vec4 MediumColor() const { return mediumColor; }
    void MediumColor(glm::vec4 color) { mediumColor = color; }
    glm::vec4 HardColor() const { return hardColor; }
    void HardColor(glm::vec4 color) { hardColor = color; }

  private:
    Generator* _generatorController = nullptr;

  public:
    platform::Camera* _camera = nullptr;

  private:
    glm::vec4 mediumColor{0.55f, 0.35f, 0.45f, 1.0f};
    glm::vec4 hardColor{0.45f, 0.12f, 0.12f, 1.0f};

  public:
    // A process-wide handle to the arena's canvas.
    static inline platform::GameObject* Canvas = nullptr;
    platform::GameObject* _canvas2 = nullptr;
    eLevels level = eLevels::Easy;
};
