#pragma once

#include "engine/ui/range_control.h"

namespace engine {

/// A value from 0 to 1 whose handle covers a share of the track.
class ScrollBar final : public RangeControl {
 public:
  static void Describe(Type<ScrollBar>& type);

  float HandleShare() const override { return handle_share_; }
  void SetHandleShare(float share);

 private:
  void ShowValue() override;

  float handle_share_ = 0.2f;
};

}  // namespace engine
