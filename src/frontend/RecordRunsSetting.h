#pragma once

#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
class Text;
}  // namespace platform

// The settings page's "Record runs" switch: the preference "record_runs" (1 on). With it on, every run in
// the window from the next start on is written down in the state folder's "recordings"
// (app/RecordingsFolder), for a bug report; the label says which way it is.
class RecordRunsSetting : public platform::Component {
  public:
    static constexpr const char* prefKey = "record_runs";
    static bool on();

    static void describe(platform::Schema<RecordRunsSetting>& s);
    void start() override;

    // The switch's button.
    void Toggle();

    platform::Text* label = nullptr;

  private:
    void show();
};
