/*
 * Shows an actor in the level: its sound icon, name flag, aim and drag markers. OnStart finds the
 * parts, restores the saved name and listens for room changes. After that OnFrame decides each
 * frame whether the player can hear the actor and sets the icon and name to match. Voice clips
 * feed in through AddPlayingID and RemovePlayingID, whose entries decide IsPlayingSound. SetFlag
 * ties the actor to a name of the level by its key, and the display methods read that state.
 */
#include "game/world/actors/actor.h"

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/scenes.h"
#include "game/framework/events/ui_fallback.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_data.h"
#include "game/framework/global_manager.h"
#include "game/input/kestrum_input_manager.h"
#include "game/naming/names/interact_drag_controller.h"
#include "game/save/game_save_manager.h"
#include "game/timeline/coverage/actor_voice_collector.h"
#include "game/timeline/timeline_manager.h"
#include "game/world/actors/audio_visualizer.h"
#include "game/world/actors/layer_constant.h"
#include "game/world/avatar/player.h"
#include "game/world/rooms/room_manager.h"

namespace game {
namespace {

// Returns null for any index outside the level's list, so a KeyIndex of -1 can be passed without a
// check.
InteractDragController* NameFlagAt(int index) {
  const GameMgr* level = GameMgr::GetInstance();
  if (!level || index < 0 || index >= static_cast<int>(level->NameUIList.size())) return nullptr;
  return level->NameUIList[index].Get();
}

bool ShowsAlways() {
  const GlobalManager* global = GlobalManager::GetInstance();
  return global && global->ShowAudioEffectAlways;
}

// Reaches the icon and its direct children only; deeper objects keep their layer.
void SetLayerWithChildren(engine::SceneObject* icon, int layer) {
  if (!icon || layer < 0) return;
  icon->layer = layer;
  for (engine::SceneObject* child : icon->Children()) child->layer = layer;
}

}  // namespace

void Actor::Describe(engine::Type<Actor>& type) {
  type.Base<RoomSoundSource>()
      .Field("DefaultStepPlayEvent", &Actor::DefaultStepPlayEvent)
      .Field("DefaultStepStopEvent", &Actor::DefaultStepStopEvent)
      .Field("ActorIndex", &Actor::ActorIndex)
      .Field("KeyIndex", &Actor::KeyIndex)
      .Field("Flagged", &Actor::Flagged)
      .Field("DisableActor", &Actor::DisableActor)
      .Field("CanInteract", &Actor::CanInteract)
      .Field("SpriteLayer", &Actor::SpriteLayer)
      .Field("DeadGo", &Actor::DeadGo)
      .Field("m_acVoiceCollect", &Actor::m_acVoiceCollect)
      .Method("SetFlag", &Actor::SetFlag)
      .Method("SetHighLight", &Actor::SetHighLight)
      .Method("SetHover", &Actor::SetHover)
      .Method("SetDead", &Actor::SetDead)
      .Method("GetNameString", &Actor::GetNameString)
      .Method("OnCompleteMove", &Actor::OnCompleteMove)
      .Method("StopStepSound", &Actor::StopStepSound);
}

// The sound icon is found by position, as the first child, and the other parts by name, so another
// object put first in the hierarchy would be taken for the icon.
void Actor::FindParts() {
  AudioSoundSignal = object().Child(0);
  audioVisual = AudioSoundSignal ? AudioSoundSignal->Get<AudioVisualizer>() : nullptr;
  NameFlag = object().Find("NameFlag");
  DragSignal = object().Find("DragSignal");
  AimSignal = object().Find("AimSignal");
  for (const auto& marker : {DragSignal, AimSignal}) {
    if (auto* renderer = marker ? marker->Get<engine::Renderer>() : nullptr) {
      renderer->sorting_layer = "Effect";
      renderer->sorting_order = 1;
    }
  }
  AimControllerGo = object().Find("AimController");
  engine::SetActive(AimControllerGo.Get(), false);
  NoteGo = object().Find("Note");
}

// Relies on the text being the second child of NameFlag.
engine::SceneObject* Actor::NameText() const { return NameFlag ? NameFlag->Child(1) : nullptr; }

// A stored key of -1 clears the name. If the level has no name for the key, neither branch runs
// and the present flag and key stay.
void Actor::RestoreName() {
  if (ActorIndex < 0) return;
  const std::vector<int>& keys = GlobalData::m_ActorKeyList();
  if (ActorIndex >= static_cast<int>(keys.size())) return;
  const int key = keys[ActorIndex];
  if (key == -1) {
    SetFlag(false, -1);
  } else if (InteractDragController* flag = NameFlagAt(key)) {
    SetFlag(true, key);
    // SetFlag returns early when the actor has no NameFlag object; this line marks the name as
    // taken in that case too.
    flag->SetFlag(true);
  }
}

void Actor::OnEnable() {
  FindParts();
  RestoreName();
  auto* flag_renderer = NameFlag ? NameFlag->Get<engine::Renderer>() : nullptr;
  auto* text = NameText() ? NameText()->Get<engine::Renderer>() : nullptr;
  if (flag_renderer && text) {
    text->sorting_layer = flag_renderer->sorting_layer;
    // One above the flag in the same layer, so the text is drawn over it: a flag at 3 puts the
    // text at 4.
    text->sorting_order = flag_renderer->sorting_order + 1;
  }
}

void Actor::OnStart() {
  OnEnable();
  EnlargeParts();
  UIFallback::Instance().AddEvent(UIFallback::kPlayerChangeRoom, {this, &Actor::OnRoomChangeNotice});
}

// Multiplies the present scale, so it may run only once for each actor: a second run would give
// about 2.78 times the size instead of 1.67. That is why it is called from OnStart and not from
// OnEnable, which OnStart calls as well.
void Actor::EnlargeParts() {
  if (auto* aim = AimSignal ? AimSignal->Get<engine::SphereCollider>() : nullptr) aim->SetEnabled(true);
  DragZone = object().Find("DragZone");
  if (auto* zone = DragZone ? DragZone->Get<engine::SphereCollider>() : nullptr) zone->radius = 1.2f;
  constexpr float kEnlarge = 1.6666666f;
  for (const auto& part : {AudioSoundSignal, DragSignal, AimSignal}) {
    if (part) part->SetLocalScale(part->LocalScale() * kEnlarge);
  }
  if (engine::SceneObject* text = NameText()) text->SetLocalScale(engine::Vec3(1.4f));
}

void Actor::OnDestroy() {
  // Names the same object and method as the registration in OnStart, so that the pair matches.
  UIFallback::Instance().RemoveEvent(UIFallback::kPlayerChangeRoom, {this, &Actor::OnRoomChangeNotice});
}

void Actor::OnRoomChangeNotice(const EventArgs* args) {
  const EventArgs none;
  PlayerChangeRoom(args ? *args : none);
}

// Before and after the game every actor counts as connected, wherever the player is. Without a
// level none does.
bool Actor::IsConnectedWithPlayer() const {
  const GameMgr* level = GameMgr::GetInstance();
  if (!level) return false;
  if (level->CurrentLevelState == LevelState_PreGame || level->CurrentLevelState == LevelState_PostGame) return true;
  return RoomSoundSource::IsConnectedWithPlayer();
}

// Flagged and the text have to be set before ShowsName is asked, since it reads both. Clearing
// also drops the key, even on an actor without a NameFlag object.
void Actor::SetFlag(bool flag, int index) {
  Flagged = flag;
  if (!flag) KeyIndex = -1;
  NameFlag = object().Find("NameFlag");
  if (!NameFlag) return;
  InteractDragController* const taken = flag ? NameFlagAt(index) : nullptr;
  // The text follows the key, so that a key that this level has no name for shows no other name either.
  if (flag) SetTextMesh(taken ? taken->GetName() : "");
  // In a scene whose name contains "FreeDLCLevel2" the flag's visibility is left alone here.
  if (engine::Scenes().ActiveName().find("FreeDLCLevel2") == std::string::npos) NameFlag->SetActive(ShowsName());
  AdvanceNamingTutorial();
  if (!flag) return;
  // The old name is released before the new one is taken. When both are the same key, the reverse
  // order would leave the name free while the actor holds it.
  if (InteractDragController* previous = NameFlagAt(KeyIndex)) previous->SetFlag(false);
  KeyIndex = index;
  if (taken) taken->SetFlag(true);
}

// Goes on only for actor 1 in level 0 of the main game, past the ready state and with no tutorial
// finished. A flagged actor needs "ClickActorFinish2" to have been sent before, an unflagged one
// "ChangeName".
void Actor::AdvanceNamingTutorial() {
  const GameMgr* level = GameMgr::GetInstance();
  if (ActorIndex != 1 || !GameSaveManager::GetInstance() || !level || level->CurrentLevelID != 0 ||
      level->DlcVersionTag != 0 || level->CurrentGameState() == GameMgr::GameState_Ready ||
      GlobalData::GetTutorialFinishCounts() != 0) {
    return;
  }
  if (!GlobalData::IsGraphEventSentBefore(Flagged ? "ClickActorFinish2" : "ChangeName") ||
      GlobalData::IsGraphEventSentBefore("FinishChangeName")) {
    return;
  }
  // Recorded only if the send succeeds, so a failed one is tried again at the next SetFlag.
  if (SendToSceneGraph("FinishChangeName")) GlobalData::SetGraphEventSent("FinishChangeName");
}

// A hidden flag gives "Undefined" even when the actor has a key and its text is set.
std::string Actor::GetNameString() const {
  const engine::SceneObject* text = NameText();
  if (!NameFlag || !NameFlag->IsActive() || !text) return "Undefined";
  const auto* shown = text->Get<engine::WorldText>();
  return shown ? shown->text : "Undefined";
}

void Actor::SetTextMesh(const std::string& strName) {
  engine::SceneObject* text = NameText();
  if (auto* shown = text ? text->Get<engine::WorldText>() : nullptr) shown->text = strName;
}

void Actor::SetHighLight(bool flag) {
  engine::SetActive(AimSignal.Get(), flag);
  if (audioVisual) audioVisual->SetAimed(flag);
  const KestrumInputManager* input = KestrumInputManager::GetInstance();
  // The controller hint needs both the highlight and controller mode; a missing input manager
  // counts as no controller.
  engine::SetActive(AimControllerGo.Get(), flag && input && input->IsControllerControlMode());
}

void Actor::SetHover(bool /*flag*/) {
  if (DragSignal && DragSignal->IsActiveSelf()) DragSignal->SetActive(false);
}

void Actor::SetDead(bool flag) {
  if (DeadGo) DeadGo->layer = flag ? LayerConstant::Get().kActorLayer : LayerConstant::Get().kUnConnectedLayer;
}

// Hides the icon by moving it to another layer, so the object stays active. The name flag is reset
// on both paths, so callers that want it otherwise have to set it afterwards.
void Actor::UpdateAudioIconVisible(bool visible) {
  if (!visible && audioVisual) audioVisual->SetPlaying(false);
  SetLayerWithChildren(AudioSoundSignal.Get(),
                       visible ? LayerConstant::Get().kActorLayer : LayerConstant::Get().kUnConnectedLayer);
  engine::SetActive(NameFlag.Get(), ShowsName());
}

// A key that this level has no name for, such as one restored from a record that the level shares with another, has
// no text to show: the actor keeps the key, and its flag stays down rather than show up empty.
bool Actor::ShowsName() const {
  const engine::SceneObject* text = NameText();
  const auto* shown = text ? text->Get<engine::WorldText>() : nullptr;
  return Flagged && (!shown || !shown->text.empty());
}

// An unflagged actor in another room loses its highlight and cannot be dragged; a flagged one
// keeps its drag zone from any room. Without a player, every actor counts as being elsewhere.
void Actor::PlayerChangeRoom(const EventArgs& /*args*/) {
  const Player* listener = LevelPlayer();
  const bool elsewhere = !listener || listener->GetPlayerRoomIndex() != CurrentRoomIndex;
  if (elsewhere && !Flagged) {
    SetHighLight(false);
    engine::SetActive(DragZone.Get(), false);
  } else {
    engine::SetActive(DragZone.Get(), true);
  }
}

void Actor::ShowWithinEarshot() {
  const bool always = ShowsAlways();
  UpdateAudioIconVisible(true);
  if (audioVisual) audioVisual->SetPlaying(IsPlayingSound || always);
  // Has to follow UpdateAudioIconVisible, which would otherwise hide the flag of an unnamed actor
  // again.
  if (always) engine::SetActive(NameFlag.Get(), true);
  if (IsPlayingSound && LevelIsPlaying() && !always) {
    // Without a reading, fSpectrum keeps its last value.
    if (const std::optional<float> level_db = engine::Audio::Get().Parameter("Spectrum_Mid", &object())) {
      fSpectrum = *level_db;
    }
  }
}

void Actor::OnFrame() {
  const GameMgr* level = GameMgr::GetInstance();
  const bool connected = (level && level->IsLevelEnding3()) || IsConnectedWithPlayer();
  if (connected) {
    ShowWithinEarshot();
  } else {
    UpdateAudioIconVisible(false);
    // A named actor out of earshot keeps its name on show, unless it is in no room or the setting
    // that always shows effects is on.
    if (CurrentRoomIndex < 0 || ShowsAlways()) engine::SetActive(NameFlag.Get(), false);
  }
  engine::SetActive(NoteGo.Get(), false);
}

// Holds one line only: each new voice overwrites the times of the one before.
void Actor::AddVoiceTime(float fTimeOfStarting, float fTimeOfEnding) {
  m_fTimeOfStarting = fTimeOfStarting;
  m_fTimeOfEnding = fTimeOfEnding;
}

void Actor::UpdateTimeData() {
  const OneTimeline* timeline = CurrentStoryTimeline();
  if (!m_acVoiceCollect || !timeline) return;
  m_acVoiceCollect->UpdateActorTime(ActorIndex, m_fTimeOfStarting, static_cast<float>(timeline->GetCurrentTime()));
}

// Keyed by behaviour, so overlapping lines are tracked apart: when one of two ends, the other
// entry keeps IsPlayingSound true.
void Actor::AddPlayingID(int id) {
  PlayingIDDic[id] = true;
  RefreshPlaying();
}

void Actor::RemovePlayingID(int id) {
  if (const auto found = PlayingIDDic.find(id); found != PlayingIDDic.end()) PlayingIDDic.erase(found);
  RefreshPlaying();
}

void Actor::RefreshPlaying() {
  if (PlayingIDDic.empty()) {
    IsPlayingSound = false;
    return;
  }
  IsPlayingSound =
      std::any_of(PlayingIDDic.begin(), PlayingIDDic.end(), [](const auto& entry) { return entry.second; });
  // Brings the icon up to date at once. When the last voice ends, the early return above leaves
  // that to the next frame.
  OnFrame();
}

void Actor::StopStepSound() { engine::Audio::Get().PostEvent(DefaultStepStopEvent, &object()); }

}  // namespace game
