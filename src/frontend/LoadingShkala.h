#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
class GameObject;
class Image;
class RawImage;
template <class T>
class Schema;
}  // namespace platform

class GlobalFunctions;
class ZuzuzeController;

// The loading screen: loads a scene in the background behind a bar that fills at most one whole bar a
// second and a picture that changes with the progress; it also closes the end-of-level panels.
class LoadingShkala : public platform::Component {
  public:
    static void describe(platform::Schema<LoadingShkala>& s);

    static constexpr std::size_t picturesNeeded = 9;

    void LoadLevel(int index);
    void OffWinPanel();
    void OffLosePanel();
    platform::Routine LoadAsync(int index);

    // The picture shown at fill amount `fill` below 0.8: 0 below 0.1, 1 below 0.2, ... 7 below 0.8.
    static std::size_t pictureFor(float fill);

    platform::Image* _shkala = nullptr;
    platform::GameObject* winPanel = nullptr;
    platform::GameObject* losePanel = nullptr;
    std::vector<std::string> imagesLoading;
    platform::RawImage* _zuzuzeImage = nullptr;
    GlobalFunctions* _G_func = nullptr;
    ZuzuzeController* _player = nullptr;

  private:
    void showPicture(std::size_t k);
};
