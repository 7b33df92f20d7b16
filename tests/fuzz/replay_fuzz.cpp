// A recording: the header on the first line, then the state lines, replayed onto one object.
#include "engine/scene/scene_object.h"
#include "fuzz_world.h"
#include "game/devtools/replay/replay_progress.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The comma operator makes the world before the object that lives in it; the object then keeps
  // its place from one input to the next.
  static engine::SceneObject& target = (fuzz::TheWorld(), engine::CreateObject("Replayed"));
  std::string_view text = fuzz::Text(data, size);
  const std::size_t end = text.find('\n');
  std::optional<game::ReplayProgress> progress = game::ReplayProgress::FromJson(text.substr(0, end));
  // Without a line break the whole text was taken as the header, and no state lines are left to
  // play.
  if (!progress || end == text.npos) return 0;
  text.remove_prefix(end + 1);
  for (const auto& entity : progress->allEntity) {
    // The dictionary only borrows the entities that allEntity owns; of two with the same index the
    // later one stays.
    progress->allEntityDic[entity->entityIndex] = entity.get();
    entity->PrepareForReplay(&target);
  }
  while (!text.empty()) {
    const std::size_t line_end = std::min(text.find('\n'), text.size());
    const std::optional<int> tick = progress->ParsingStateData(text.substr(0, line_end));
    // A last line without a break ends at the text's size, and the limit stops the cut from going
    // one past it.
    text.remove_prefix(std::min(line_end + 1, text.size()));
    if (!tick) continue;
    for (const auto& entity : progress->allEntity) entity->SynchronizeEntity(*tick);
  }
  return 0;
}
