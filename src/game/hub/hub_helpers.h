#pragma once

#include <string>
#include <string_view>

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

/// "MM:SS" of the whole seconds, within an hour.
std::string FormatLogTime(float seconds);

/// The whole text as a number, or false for anything else.
bool ParseLevelNumber(std::string_view text, int& number);

}  // namespace game
