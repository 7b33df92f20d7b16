#include "app/script/step_run.h"

#include "engine/core/text.h"
#include "engine/render/world_text.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace app {

namespace {

bool ShowsText(const engine::SceneObject& object, std::string_view words) {
  const auto* text = object.Get<engine::Text>();
  const auto* world_text = object.Get<engine::WorldText>();
  // Either kind of text will do, but it must be enabled and match in full: Play does not find Play
  // again.
  return (text && text->IsEnabled() && text->GetText() == words) ||
         (world_text && world_text->IsEnabled() && world_text->text == words);
}

}  // namespace

engine::SceneObject* Target::Find() const {
  if (!by_text) return engine::FindObject(words);
  // Of equal texts, the last is drawn on top.
  const std::vector<engine::SceneObject*> objects = engine::AllObjects();
  const auto found =
      std::find_if(objects.rbegin(), objects.rend(), [&](auto* object) { return ShowsText(*object, words); });
  return found == objects.rend() ? nullptr : *found;
}

bool StepRun::Take(std::string_view keyword) {
  // A word that does not match stays for the next reader.
  if (AtEnd() || step_.words[next_] != keyword) return false;
  ++next_;
  return true;
}

std::string StepRun::Word() {
  if (!AtEnd()) return step_.words[next_++];
  Fail("a word is missing");
  return {};
}

float StepRun::Number() {
  const std::string word = Word();
  const std::optional<float> number = engine::ParseFloat(word);
  // If the word was missing, Word has already failed and that reason is kept.
  if (!number) Fail(word + " is no number");
  return number.value_or(0);
}

Target StepRun::NextTarget() {
  // With "text Play" the target is the object showing Play; with "Play" alone it is looked up as
  // an object.
  const bool by_text = Take("text");
  return {Word(), by_text};
}

engine::SceneObject* StepRun::NextObject() {
  const Target target = NextTarget();
  engine::SceneObject* object = target.Find();
  if (!object) Fail(target.words + " is not shown");
  return object;
}

void StepRun::Fail(std::string reason) {
  if (failure_.empty()) failure_ = std::move(reason);
}

}  // namespace app
