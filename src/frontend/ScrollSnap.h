#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
class RectTransform;
class ScrollRect;
template <class T>
class Schema;
}  // namespace platform

// The level carousel's content: dragged freely, it eases to a card after the drag in the direction of
// the swipe (the card nearest the left marker for a swipe to the right, the one nearest the right marker
// for a swipe to the left). The arrow keys (and a controller's d-pad, which sends A and D) move it one
// card at a time in the same way.
class ScrollSnap : public platform::Component {
  public:
    static void describe(platform::Schema<ScrollSnap>& s);

    static constexpr std::size_t cards = 6;

    void awake() override;
    void update() override;

    // The card the carousel shows, or eases to while it snaps.
    int shownCard() const;

    void scroll(bool s);
    void setBool();
    platform::Routine setBOOL();

    float speed = 5.0f;
    std::vector<platform::RectTransform*> _levels;
    platform::RectTransform* myRect = nullptr;
    int blockIDLeft = 0;
    int blockIDRight = 0;
    glm::vec2 vect2{900.0f, 0.0f};
    bool isScrolling = false;
    float bttnDistance = 0.0f;
    platform::RectTransform* leftRect = nullptr;
    platform::RectTransform* rightRect = nullptr;
    platform::ScrollRect* scrollRect = nullptr;
    bool leftBool = false;
    bool rightBool = false;
    std::vector<float> deltaDisRight;
    std::vector<float> deltaDisLeft;

  private:
    float worldX(const platform::RectTransform* rect) const;
    int nearest(const platform::RectTransform* marker, std::vector<float>& distances) const;
    bool readKeys();
    bool ready_ = false;
};
