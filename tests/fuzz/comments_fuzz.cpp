// The player's comments of a level: read, changed, written back and read again.
#include "engine/scene/scene_object.h"
#include "fuzz_world.h"
#include "game/screens/comments/bullet_data_manager.h"

namespace {

// BulletDic keeps a list of comments for each second, so its own size would count seconds: lists
// of 2 and 1 give 3 here, not 2.
std::size_t Count(const game::BulletDataManager& comments) {
  std::size_t count = 0;
  for (const auto& [second, list] : comments.BulletDic) count += list.size();
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built on the first input and kept, so what one input leaves in the component is still there
  // when the next is loaded.
  static game::BulletDataManager& comments = [&]() -> game::BulletDataManager& {
    fuzz::TheWorld();
    return engine::CreateObject("Comments").Add<game::BulletDataManager>();
  }();
  const std::string_view text = fuzz::Text(data, size);
  fuzz::WritePlayerFile("BD_1_0.data", text);
  comments.LoadBulletDataByLevel(1);
  comments.OnLoadBulletComplete(std::string(text));
  if (!comments.BulletDic.empty()) {
    // Calling front() relies on a second never staying in the dictionary with an empty list.
    const auto& [second, list] = *comments.BulletDic.begin();
    comments.DeleteBulletData(second, list.front().Row, list.front().Content);
  }
  fuzz::Demand(comments.AddNewBulletData(3, "Heard it").has_value(), "a comment can always be added");
  // Counted after the addition and before the save, so the new comment must come back too.
  const std::size_t count = Count(comments);
  comments.SaveBulletDataByLevel(1);
  comments.LoadBulletDataByLevel(1);
  fuzz::Demand(Count(comments) == count, "what was written is read back whole");
  fuzz::RemovePlayerFile("BD_1_0.data.broken");
  return 0;
}
