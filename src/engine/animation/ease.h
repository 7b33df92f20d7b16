#pragma once

namespace engine {

/// The pace of a change. Step holds the old value until the very end.
enum class Ease { Linear, Step, InQuad, OutQuad, InOutQuad, InExpo, OutExpo, InOutExpo, OutBack };

/// How much of the change is done when `fraction` (limited to 0..1) of its time has passed.
float Eased(Ease ease, float fraction);

}  // namespace engine
