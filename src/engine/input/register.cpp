/*
 * Settles the fed input in each Input phase before refreshing the action sets, so that these see
 * the new frame.
 */
#include "engine/input/register.h"

#include "engine/input/input_state.h"
#include "engine/scene/world.h"

namespace engine {

void InstallInput(World& world) {
  world.Every(Phase::Input, [] {
    InputState& input = TheInput();
    input.Settle();
    std::erase_if(input.action_sets, [](const Ref<ActionSet>& set) { return !set; });
    // The loop runs over a copy, so a Refresh may change the list.
    for (const Ref<ActionSet>& set : std::vector(input.action_sets)) {
      if (set) set->Refresh();
    }
  });
}

}  // namespace engine
