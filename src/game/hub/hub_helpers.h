#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/sound_id.h"
#include "engine/core/callback.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Control;
class Text;
}  // namespace engine

namespace game {

/// Posts a narration on the object. `ended` runs when it has ended, or at once when it could not start, so that
/// nothing waits for a sound that never comes.
template <class Owner>
engine::PlayingId PlayNarration(Owner* owner, const engine::SoundId& event, engine::SceneObject& on,
                                engine::Callback<> ended) {
  const engine::PlayingId id =
      event ? engine::Audio::Get().PostEvent(
                  event, &on,
                  engine::Callback<const engine::SoundNotice&>{owner,
                                                               [ended](const engine::SoundNotice& notice) {
                                                                 if (notice.kind == engine::SoundNotice::Kind::End)
                                                                   ended();
                                                               }})
            : 0;
  if (id == 0) ended();
  return id;
}

/// These bear null.
void Show(engine::SceneObject* object, bool shown = true);
void Show(const engine::Component* component, bool shown = true);
void SetClickable(engine::Control* control, bool clickable);
void SetText(engine::Text* text, std::string_view content);

/// The scale from a room's ground to its map: 0 for a room without width, which puts every point at the map's centre.
float MapScale(float map_width, float ground_width);
/// Adds to `points` one switched-on copy of the template under `ground` for each of `count` sound sources.
void AddVoicePoints(std::vector<engine::Ref<engine::SceneObject>>& points, const engine::SceneObject* point_template,
                    engine::SceneObject* ground, std::size_t count);

/// "MM:SS" of the whole seconds, within an hour.
std::string FormatLogTime(float seconds);

/// The whole text as a number, or false for anything else.
bool ParseLevelNumber(std::string_view text, int& number);

}  // namespace game
