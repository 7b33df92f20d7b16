#pragma once

#include "engine/scene/component.h"

namespace game {

/// Base of the persistent managers. The first T to be enabled becomes the instance and survives scene changes; a later
/// one destroys its own object. Enabling the instance again changes nothing; once it is destroyed the accessor gives
/// null, and the next T to be enabled takes its place. A manager that overrides OnEnable calls this one first.
template <class T>
class MonoSingleton : public engine::Component {
 public:
  /// Null before one has registered, and once the application is quitting.
  static T* Instance() { return Quitting() ? nullptr : State().instance.Get(); }
  static T* GetInstance() { return Instance(); }

  void OnEnable() override {
    if (Quitting() || State().instance.Get() == this) return;
    if (State().instance) return engine::Destroy(&object());
    State().instance = static_cast<T*>(this);
    object().KeepAcrossScenes();
    OnRegistered();
  }

  /// A manager that must stay reachable during the shutdown overrides this.
  void OnQuit() override {
    State().quitting = true;
    OnQuitting();
  }

 protected:
  static bool Quitting() { return State().quitting; }
  virtual void OnQuitting() {}
  virtual void OnRegistered() {}

 private:
  struct Registration {
    engine::Ref<T> instance;
    bool quitting = false;
  };

  static Registration& State() { return engine::RunWide<Registration>(); }
};

}  // namespace game
