#pragma once

#include "engine/ui/range_control.h"

namespace engine {

/// A value on a track that fills up to the handle.
class Slider final : public RangeControl {
 public:
  static void Describe(Type<Slider>& type);

  Ref<Frame> fill;

 private:
  void ShowValue() override;
};

}  // namespace engine
