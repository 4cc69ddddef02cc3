#pragma once
#include "platform/core/Component.h"

namespace platform {
template <class T>
class Schema;
}

// A speed record that comes with the scene; the runner moves by its own speed fields, not by these.
class DataZuzuze : public platform::Component {
  public:
    static void describe(platform::Schema<DataZuzuze>& s);

    float SpeedDefault() const { return _speedDefault; }
    float SpeedForce() const { return _speedForce; }
    float Speed() const { return _speed; }
    void Speed(float value) { _speed = value; }

  private:
    float _speed = 0.0f;
    float _speedForce = 0.0f;
    float _speedDefault = 0.0f;
};
