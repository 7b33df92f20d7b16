#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "engine/ui/frame.h"

// Small steps that the panels of this folder share. Each skips what is absent.

namespace game {

/// The descendant of that name, inactive ones included.
engine::SceneObject* FindPart(engine::SceneObject* root, std::string_view name);
/// The Frame of a copy of the template, under `panel`.
engine::Frame* AddRow(const engine::SceneObject* row_template, engine::SceneObject& panel);
/// Zero without a Frame.
engine::Vec2 SizeOf(const engine::SceneObject* object);
/// Writes on the first Text at or below the object.
void SetLabel(engine::SceneObject* object, std::string_view text);
/// Gives a key to the first localized text at or below the object.
void SetLabelKey(engine::SceneObject* object, const std::string& key);
/// Colours the first graphic on the object itself.
void SetColor(engine::SceneObject* object, engine::Color color);
/// Posts a sound event, unless its name is empty.
void PostSound(const std::string& event, engine::SceneObject& on);

/// Closes the name chooser, and lets either the name panel or the question list take input.
void CloseNameChooser();
void TurnToNames();
void TurnToQuestions();

}  // namespace game
