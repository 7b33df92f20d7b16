// The stored listening coverage: read by the collector at its start, played on, written and read again.
#include "engine/scene/scene_object.h"
#include "fuzz_world.h"
#include "game/timeline/coverage/actor_voice_collector.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::TheWorld();
  // The file has to be in place before OnStart, which reads it.
  fuzz::WritePlayerFile("VoiceCollectData.data", fuzz::Text(data, size));
  engine::SceneObject& holder = engine::CreateObject("Collector");
  game::ActorVoiceCollectorDataManager& store = holder.Add<game::ActorVoiceCollectorDataManager>();
  game::ActorVoiceCollector& collector = holder.Add<game::ActorVoiceCollector>();
  collector.OnStart();
  // Rooms -1 to 3 are visited whatever the record holds, so a negative index and rooms the record
  // may not know are tried as well.
  for (int room = -1; room < 4; ++room) {
    collector.UpdatePlayerRoomIndex(room);
    collector.UpdateActorTime(room, 1, 2);
    (void)collector.GetPlayerInRoomGroup(room);
  }
  collector.ForwardOrBackward();
  collector.StopPlayerTimeTick(game::GameMgr::GameState_Ending);

  game::PlayerCollectVoiceData read;
  // A refused file is a valid outcome; only a record that loads must survive being written, judged
  // by the sizes of its two lists.
  if (store.Load(read)) {
    fuzz::Demand(store.Save(read), "a record that was read can be written");
    game::PlayerCollectVoiceData again;
    fuzz::Demand(store.Load(again), "what was written is read again");
    fuzz::Demand(again.ArrayPlayerInRoomGroup.size() == read.ArrayPlayerInRoomGroup.size() &&
                     again.LstNpcVoiceRoomDataCollection.size() == read.LstNpcVoiceRoomDataCollection.size(),
                 "what was written is read back whole");
  }
  // Destroyed at once, so collectors do not pile up and the next input starts with a new one.
  engine::DestroyNow(&holder);
  return 0;
}
