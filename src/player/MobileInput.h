#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/ui/PointerHandler.h"
#include "player/_swipes.h"

namespace platform {
template <class T>
class Schema;
class AudioSource;
}  // namespace platform

class CameraController;
class ZuzuzeController;
class ShkalaSouls;
class ChangeWorldTrigger;

// The full-screen touch panel of the play screen: vertical drags request a jump or a slide, rubbing left
// and right requests a boost, and a still finger held down sets off the ghost effect.
class MobileInput : public platform::Component, public platform::PointerHandler {
  public:
    static void describe(platform::Schema<MobileInput>& s);

    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onPointerDown(const platform::PointerEventData& e) override;
    void onPointerUp(const platform::PointerEventData& e) override;
    void onBeginDrag(const platform::PointerEventData& e) override;
    void onDrag(const platform::PointerEventData& e) override;
    void onEndDrag(const platform::PointerEventData& e) override;

    void OffEffectAfterEndShkala();
    platform::Routine ghostEffectStart();
    platform::Routine ghostEffectEnd();
    platform::Routine holdingTime();
    platform::Routine abc();
    platform::Routine NothingSwipeLeft();
    platform::Routine NothingSwipeRight();

    CameraController* camCotroller = nullptr;
    ZuzuzeController* zuzuzeController = nullptr;
    ShkalaSouls* _shkala = nullptr;

  private:
    ChangeWorldTrigger* _g = nullptr;

  public:
    float deltaSwipe = 0.0f;
    _swipes swipe = _swipes::nothing;

  private:
    float CD = 0.0f;
    float currentTime = 0.0f;

  public:
    bool holding = false;
    bool hasCollider = false;
    bool isTouch = false;
    bool localEndEffect = false;
    bool iBeginDrag = false;
    bool swipeLeft = false;
    bool swipeRight = false;
    bool nothing = false;
    bool inState = false;

    // What ghostEffectEnd() does before its wait, for callers that would start it in every frame: each such
    // routine waits 0.35 s of scaled time, so while the time scale is 0 (a pause, a training step) they
    // would pile up one per frame.
    void commandCameraOff() { setCameraStart(false); }

  private:
    platform::AudioSource* music = nullptr;

    // A jump or slide recognised in a drag is kept past the drag's end until a physics step has read it:
    // above the step rate some frames run no step, and a quick flick (or a key's swipe) can begin and end
    // between two steps.
    std::uint64_t stepsRun_ = 0;
    std::uint64_t gestureStep_ = 0;
    bool clearAfterStep_ = false;

    void endGhostEffectOnDrag();
    void setCameraStart(bool on);
    float gaugeValue() const;
};
