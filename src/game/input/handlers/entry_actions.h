#pragma once

#include "engine/scene/scene_object.h"

namespace game {

// What the per-screen handlers do to a screen's controls: the same events that the pointer would give, so that the
// controls' own handlers and sounds do the work. All of them bear null.

/// A pointer entering it.
void HoverEntry(engine::SceneObject* entry);
/// The pointer leaving it.
void LeaveEntry(engine::SceneObject* entry);
/// A left-button click on it.
void ClickEntry(engine::SceneObject* entry);

}  // namespace game
