#pragma once

#include "engine/core/math.h"

namespace game {

/// A keyboard or pad as the per-screen handlers read it.
class InputInterface {
 public:
  virtual bool system_menu() const = 0;
  virtual bool cancel() const = 0;
  virtual bool submit() const = 0;
  virtual bool delete_() const = 0;
  virtual bool answer_menu() const = 0;
  virtual bool play_and_pause() const = 0;
  virtual bool replay() const = 0;
  /// How far they are held; 0 at rest.
  virtual float fast_forward() const = 0;
  virtual float fast_backward() const = 0;
  virtual bool volume_up() const = 0;
  virtual bool volume_down() const = 0;
  /// The d-pad, with y down.
  virtual engine::Vec2 direction() const = 0;
  /// The sticks, with y up.
  virtual engine::Vec2 leftstick() const = 0;
  virtual engine::Vec2 rightstick() const = 0;
  virtual bool actor_button() const = 0;
  virtual bool tab() const = 0;
  virtual bool right_stick_btn() const = 0;

 protected:
  ~InputInterface() = default;
};

}  // namespace game
