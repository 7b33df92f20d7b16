/*
 * Runs the exploration overlay: a clue picture opens over the view, its close button comes at once
 * or after a wait, and closing it starts a timed fade to the next scene. RadarCanvasController
 * ties the parts together: OpenUIInteract stores the keyword's ID, OnStep counts the waits, and
 * ShowCloseButton unlocks the keyword and has RadarCanvasFloatingWordTrigger spawn its word. That
 * word, a FloatingWordsComponentMgr, eases towards its spot and sheds fading
 * FloatingWordsComponent copies. RadarMonitorComponent draws the sound sources and the player on a
 * flat map, and starts the other monitors through the controller's PlaySound.
 */
#include "game/hub/explore/radar_canvas_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/run_wide.h"
#include "engine/ui/button.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/fader.h"
#include "game/hub/brain/key_words_system.h"
#include "game/hub/explore/first_person_controller.h"
#include "game/hub/explore/interact_components.h"
#include "game/hub/hub_helpers.h"
#include "game/hub/signal/signal_monitor_component.h"

namespace game {

namespace {

constexpr float kNextSceneDamp = 2;
/// The keyword whose word flies back to the close button.
constexpr int kCloseButtonKeyword = 1;

}  // namespace

// ---- particles

void FloatingWordsComponent::Describe(engine::Type<FloatingWordsComponent>& type) {
  type.Field("DestroyTime", &FloatingWordsComponent::DestroyTime).Field("AddAlpha", &FloatingWordsComponent::AddAlpha);
}

// The share per second is worked out once here, so DestroyTime has to be set before this runs; a
// later change would move the moment of removal but not the speed of the fade.
void FloatingWordsComponent::OnStart() {
  // A life of no length gives no share of it.
  DivideDestroyTime = DestroyTime > 0 ? 1 / DestroyTime : 0;
  // MakeParticle may already have set the text, which is then kept.
  if (!m_textIns) m_textIns = Get<engine::Text>();
}

void FloatingWordsComponent::OnFrame() {
  if (!StartToFloat) return;
  const engine::Vec3 at = object().LocalPosition();
  // MoveDirection is a step per frame, while the fade below runs on seconds.
  object().SetLocalPosition({at.x + MoveDirection.x, at.y + MoveDirection.y, at.z});
  m_fCurDestroyTime += engine::DeltaTime();
  // Alpha falls in a straight line from AddAlpha + 1 to AddAlpha. With a DestroyTime of 2 and an
  // AddAlpha of 0, it is 0.75 after half a second.
  if (m_textIns) m_textIns->color.a = AddAlpha + 1 - m_fCurDestroyTime * DivideDestroyTime;
  if (m_fCurDestroyTime >= DestroyTime) engine::Destroy(&object());
}

// ---- words

void FloatingWordsComponentMgr::Describe(engine::Type<FloatingWordsComponentMgr>& type) {
  type.Field("ParticleTemplate", &FloatingWordsComponentMgr::ParticleTemplate)
      .Field("StartToGenerate", &FloatingWordsComponentMgr::StartToGenerate)
      .Field("GeneratingWordsTime", &FloatingWordsComponentMgr::GeneratingWordsTime)
      .Field("ControlSpeed", &FloatingWordsComponentMgr::ControlSpeed)
      .Field("TxtSource", &FloatingWordsComponentMgr::TxtSource)
      .Field("DestroyTime", &FloatingWordsComponentMgr::DestroyTime)
      .Field("StrTextContext", &FloatingWordsComponentMgr::StrTextContext)
      .Field("RangeAddAlpha", &FloatingWordsComponentMgr::RangeAddAlpha)
      .Field("LerpFloat", &FloatingWordsComponentMgr::LerpFloat);
}

void FloatingWordsComponentMgr::OnStart() {
  SetText(TxtSource.Get(), StrTextContext);
  if (TxtSource) m_txtRectTrans = TxtSource->Get<engine::Frame>();
  // The first copy comes at once rather than after a whole interval.
  if (StartToGenerate) {
    m_fCurrentGeneratingTime = 0;
    MakeParticle();
  }
}

void FloatingWordsComponentMgr::OnFrame() {
  if (StartToGenerate) {
    m_fCurrentGeneratingTime += engine::DeltaTime();
    // An interval of zero or less gives one copy per frame. It must not reach the loop below,
    // which would never end if it took nothing off the timer.
    if (GeneratingWordsTime <= 0) {
      MakeParticle();
    } else {
      // A long frame catches up on missed copies and keeps the remainder: 0.5 s at an interval of
      // 0.2 s makes two copies and leaves 0.1 s.
      while (m_fCurrentGeneratingTime >= GeneratingWordsTime) {
        m_fCurrentGeneratingTime -= GeneratingWordsTime;
        MakeParticle();
      }
    }
  }
  // Each frame covers a fixed share of the distance still left, so the word slows as it nears its
  // spot. With a LerpFloat of 0.05, 100 units become 95, then 90.25. FloatWordFlyBack only swaps
  // the destination, so this flag must be on for the word to fly back.
  if (FloatToDestination) {
    if (IsLocalPos) {
      object().SetLocalPosition(engine::Lerp(object().LocalPosition(), PosDestination, LerpFloat));
    } else {
      object().SetPosition(engine::Lerp(object().Position(), PosDestination, LerpFloat));
    }
  }
  // The return ends by the clock, not on arrival, so the callback can run while the word is still
  // short of its destination.
  if (m_bStartFlyBackToClueUI) {
    m_fCurrentFlyBackTime += engine::DeltaTime();
    if (m_fCurrentFlyBackTime >= m_fFlyBackTime) {
      m_bStartFlyBackToClueUI = false;
      // The callback is taken out of the member before it runs, so one that starts another flight
      // does not have its new callback cleared afterwards.
      const engine::Callback<> done = m_acCallBack;
      m_acCallBack = nullptr;
      done();
    }
  }
}

void FloatingWordsComponentMgr::MakeParticle() {
  // Counted before the copy is made, so ParticleCount includes tries that gave no copy.
  ++particles_made_;
  engine::SceneObject* copy = engine::Instantiate(ParticleTemplate.Get(), &object());
  if (!copy) return;
  engine::Vec2 direction{engine::RandomFloat(-1, 1), engine::RandomFloat(-1, 1)};
  // Only directions longer than ControlSpeed are shortened. At a ControlSpeed of 1, (0.9, 0.9)
  // becomes about (0.71, 0.71), while (0.3, 0.4) keeps its length of 0.5, so copies drift at
  // different speeds.
  if (glm::length(direction) > ControlSpeed) direction = glm::normalize(direction) * ControlSpeed;
  copy->SetLocalPosition(engine::Vec3(0));
  copy->SetLocalScale(engine::Vec3(1));
  copy->SetActive(true);
  if (auto* particle = copy->Get<FloatingWordsComponent>()) {
    particle->DestroyTime = DestroyTime;
    particle->StartToFloat = true;
    particle->MoveDirection = direction;
    particle->AddAlpha = RangeAddAlpha;
    if (!particle->m_textIns) particle->m_textIns = copy->Get<engine::Text>();
    SetText(particle->m_textIns.Get(), StrTextContext);
    // The copy takes over the source text's look, so that it lies over the word it came from.
    if (engine::Text* text = particle->m_textIns.Get(); text && TxtSource) {
      text->SetFontSize(TxtSource->FontSize());
      text->wrap = TxtSource->wrap;
      text->alignment = TxtSource->alignment;
    }
  }
  if (auto* frame = copy->Get<engine::Frame>(); frame && m_txtRectTrans) {
    frame->SetSize({m_txtRectTrans->Width(), m_txtRectTrans->Height()});
  }
}

// Replaces a callback that is still waiting, which then never runs. Without posFlyBack the old
// destination stays, but it is read as local or world by the new bLocalPos.
void FloatingWordsComponentMgr::FloatWordFlyBack(engine::Callback<> callback, float fFlyBackTime,
                                                 engine::SceneObject* posFlyBack, bool bLocalPos) {
  m_acCallBack = std::move(callback);
  m_fFlyBackTime = fFlyBackTime;
  m_bStartFlyBackToClueUI = true;
  if (posFlyBack) PosDestination = bLocalPos ? posFlyBack->LocalPosition() : posFlyBack->Position();
  IsLocalPos = bLocalPos;
}

// ---- the word trigger

void RadarCanvasFloatingWordTrigger::Describe(engine::Type<RadarCanvasFloatingWordTrigger>& type) {
  type.Field("DefaultStartFloatingTrans", &RadarCanvasFloatingWordTrigger::DefaultStartFloatingTrans)
      .Field("FloatingWordTemplate", &RadarCanvasFloatingWordTrigger::FloatingWordTemplate)
      .Field("m_MainCamera", &RadarCanvasFloatingWordTrigger::m_MainCamera)
      .Field("FloatToDestination", &RadarCanvasFloatingWordTrigger::FloatToDestination)
      .Field("FlyBackTime", &RadarCanvasFloatingWordTrigger::FlyBackTime)
      .Method("RemoveFloatingWords", &RadarCanvasFloatingWordTrigger::RemoveFloatingWords);
}

// Spawns a word at the screen position of `trans`, or of this object when it is null, and lets it
// ease to FloatToDestination, or to the local origin when that is not set.
void RadarCanvasFloatingWordTrigger::AddWord(engine::SceneObject* trans, const std::string& strText, int nKeyWordID) {
  engine::Camera* camera = m_MainCamera ? m_MainCamera.Get() : engine::Camera::Main();
  const engine::Vec3 from = trans ? trans->Position() : object().Position();
  engine::SceneObject* copy = engine::Instantiate(FloatingWordTemplate.Get(), &object());
  auto* word = copy ? copy->Get<FloatingWordsComponentMgr>() : nullptr;
  if (!word) return;
  // The fields are filled in before the copy is switched on, because the word's OnStart reads the
  // text and makes its first particle from it.
  word->StartToGenerate = true;
  word->StrTextContext = strText;
  word->FloatToDestination = true;
  word->PosDestination = FloatToDestination ? FloatToDestination->LocalPosition() : engine::Vec3(0);
  word->IsLocalPos = true;
  copy->SetActive(true);
  if (camera) {
    const engine::Vec3 screen = camera->WorldToScreen(from);
    // The screen point replaces x and y only; the copy keeps its own depth.
    copy->SetPosition({screen.x, screen.y, copy->Position().z});
  }
  // A word with ID 0 still floats but is not listed, so neither RemoveFloatingWords nor
  // MoveBackToClueUI can find it.
  if (nKeyWordID == 0) return;
  word->KeyWordID = nKeyWordID;
  m_lstWord.push_back({word, nKeyWordID});
}

// Rebuilds the cache on each call and returns a reference to it, so a caller that keeps the list
// past the next call must copy it.
const std::vector<int>& RadarCanvasFloatingWordTrigger::GetFloatingList() {
  m_lstFloatingCache.clear();
  for (const FloatingWordsMgrWithID& entry : m_lstWord) m_lstFloatingCache.push_back(entry.KeyWordID);
  return m_lstFloatingCache;
}

// Takes away the first entry with this ID; a word added twice needs two calls. The object is
// destroyed before the erase, which makes `found` invalid.
void RadarCanvasFloatingWordTrigger::RemoveFloatingWords(int nID) {
  const auto found = std::ranges::find(m_lstWord, nID, &FloatingWordsMgrWithID::KeyWordID);
  if (found == m_lstWord.end()) return;
  if (found->WordMgr) engine::Destroy(&found->WordMgr->object());
  m_lstWord.erase(found);
}

// The callback runs only if a live word with this ID is listed; otherwise it is dropped, so
// nothing may depend on it being called. The word stays in the list after its flight.
void RadarCanvasFloatingWordTrigger::MoveBackToClueUI(int nKeywordID, engine::SceneObject* posDest,
                                                      engine::Callback<> callback, bool bLocal) {
  const auto found = std::ranges::find(m_lstWord, nKeywordID, &FloatingWordsMgrWithID::KeyWordID);
  if (found != m_lstWord.end() && found->WordMgr) {
    found->WordMgr->FloatWordFlyBack(std::move(callback), FlyBackTime, posDest, bLocal);
  }
}

// ---- monitors

void RadarMonitorComponent::Describe(engine::Type<RadarMonitorComponent>& type) {
  type.Field("ImagePlayer", &RadarMonitorComponent::ImagePlayer)
      .Field("UIRectTrans", &RadarMonitorComponent::UIRectTrans)
      .Field("VoicePointTemplate", &RadarMonitorComponent::VoicePointTemplate)
      .Field("UIGroundTransform", &RadarMonitorComponent::UIGroundTransform)
      .Field("FirstEnable", &RadarMonitorComponent::FirstEnable)
      .Field("CanvasCtrl", &RadarMonitorComponent::CanvasCtrl)
      .Method("ToggleMonitor", &RadarMonitorComponent::ToggleMonitor)
      .Method("OnClickPlayButton", &RadarMonitorComponent::OnClickPlayButton)
      .Method("OnClickReplayButton", &RadarMonitorComponent::OnClickReplayButton);
}

// Both OnStart and resetPoint come through here, so the search is guarded to run once; a second
// one would list each interactable twice. Inactive objects are included so that sources switched
// off at that time still get a marker.
void RadarMonitorComponent::FindScene() {
  if (found_) return;
  found_ = true;
  for (InteractObjectComponent* item : engine::FindComponents<InteractObjectComponent>(engine::Inactive::Include)) {
    m_lstInteractObject.emplace_back(item);
  }
  m_SoundRoom = engine::FindComponent<SoundRoomComponent>(engine::Inactive::Include);
  if (auto* ray = engine::FindComponent<PlayerRaycastComponent>(engine::Inactive::Include))
    m_tranPlayer = &ray->object();
}

void RadarMonitorComponent::OnEnable() {
  resetPoint();
  // A monitor with FirstEnable set turns the player's interaction off when it is enabled; the
  // others turn it on.
  if (CanvasCtrl) CanvasCtrl->ChangeInteracting(!FirstEnable);
}

void RadarMonitorComponent::OnStart() {
  FindScene();
  // Here the player's marker shows only if PlayVoice has already run, whereas resetPoint shows it
  // in every case.
  Show(ImagePlayer.Get(), m_bPlayerStart);
}

void RadarMonitorComponent::resetPoint() {
  FindScene();
  // Scale and markers are set up once. AddVoicePoints appends, so a second pass would leave a
  // second set of markers on the map.
  if (m_SoundRoom && !m_bResetPoint) {
    m_fGroundWidth = m_SoundRoom->Width();
    m_fUIWidth = UIRectTrans ? UIRectTrans->Width() : 0;
    m_fRate = MapScale(m_fUIWidth, m_fGroundWidth);
    AddVoicePoints(m_lstVoicePoint, VoicePointTemplate.Get(), UIGroundTransform.Get(), m_lstInteractObject.size());
    m_bResetPoint = true;
  }
  Show(ImagePlayer.Get());
}

// The first call prepares the map; from then on OnFrame moves the markers. Nothing in this class
// clears the flag again.
void RadarMonitorComponent::PlayVoice() {
  if (!m_bPlayerStart) resetPoint();
  m_bPlayerStart = true;
}

void RadarMonitorComponent::OnFrame() {
  if (!m_bPlayerStart) return;
  // Maps the ground plane onto the flat map: x stays x, z becomes y, and the marker keeps its own
  // depth. At a rate of 4, a source at (3, 1, 5) lands at (12, 20). Height is dropped, and a turn
  // of 90 degrees about the source's y becomes -90 about the marker's z.
  auto place = [this](engine::SceneObject& marker, const engine::SceneObject& source) {
    const engine::Vec3 local = source.LocalPosition() * m_fRate;
    marker.SetLocalPosition({local.x, local.z, marker.LocalPosition().z});
    const engine::Vec3 euler = marker.LocalEuler();
    marker.SetLocalEuler({euler.x, euler.y, -source.Euler().y});
  };
  // Marker i belongs to interactable i. Either may be null, since a failed copy keeps its place in
  // the list and an interactable can go away.
  for (std::size_t i = 0; i < m_lstVoicePoint.size() && i < m_lstInteractObject.size(); ++i) {
    if (m_lstVoicePoint[i] && m_lstInteractObject[i]) place(*m_lstVoicePoint[i], m_lstInteractObject[i]->object());
  }
  if (ImagePlayer && m_tranPlayer) place(ImagePlayer->object(), *m_tranPlayer);
}

void RadarMonitorComponent::OnClickPlayButton() {
  for (MovableRoomSoundComponent* sound : engine::FindComponents<MovableRoomSoundComponent>()) sound->PlayVoice();
  // PlaySound calls PlayVoice on the monitors in the controller's list, which sets their markers
  // moving. A FirstEnable monitor plays the sounds without doing so.
  if (CanvasCtrl && !FirstEnable) CanvasCtrl->PlaySound();
}

void RadarMonitorComponent::OnClickReplayButton() {
  for (MovableRoomSoundComponent* sound : engine::FindComponents<MovableRoomSoundComponent>()) sound->ReplayVoice();
  if (CanvasCtrl && !FirstEnable) CanvasCtrl->PlaySound();
}

// ---- the canvas

void RadarCanvasController::Describe(engine::Type<RadarCanvasController>& type) {
  type.Field("LstRaderMonitor", &RadarCanvasController::LstRaderMonitor)
      .Field("ImgInteract", &RadarCanvasController::ImgInteract)
      .Field("CloseBtn", &RadarCanvasController::CloseBtn)
      .Field("NeedTimeToOpen", &RadarCanvasController::NeedTimeToOpen)
      .Field("TimeToShowCloseBtn", &RadarCanvasController::TimeToShowCloseBtn)
      .Field("TimeToChangeScene", &RadarCanvasController::TimeToChangeScene)
      .Field("IndexOfNextScene", &RadarCanvasController::IndexOfNextScene)
      .Field("PlayerFPSPerson", &RadarCanvasController::PlayerFPSPerson)
      .Method("CloseUIInteract", &RadarCanvasController::CloseUIInteract)
      .Method("OpenClueUI", &RadarCanvasController::OpenClueUI)
      .Method("OnCloseBrainSystemUI", &RadarCanvasController::OnCloseBrainSystemUI)
      .Method("ToggleMonitor", &RadarCanvasController::ToggleMonitor)
      .Method("PlaySound", &RadarCanvasController::PlaySound)
      .Method("OnTimelineProgressChanged", &RadarCanvasController::OnTimelineProgressChanged)
      .Method("GiveViewBack", &RadarCanvasController::GiveViewBack);
}

void RadarCanvasController::OnStart() {
  m_collectCtrl = engine::FindComponent<SignalCollectorController>(engine::Inactive::Include);
  if (!PlayerFPSPerson) PlayerFPSPerson = engine::FindComponent<FirstPersonController>(engine::Inactive::Include);
  soundCom = engine::FindComponent<MovableRoomSoundComponent>(engine::Inactive::Include);
  if (PlayerFPSPerson) m_raycast = PlayerFPSPerson->Get<PlayerRaycastComponent>();
  // The raycast on the player's own object comes first; the search through the scene is only the
  // fallback.
  if (!m_raycast) m_raycast = engine::FindComponent<PlayerRaycastComponent>(engine::Inactive::Include);
  m_canvasTrigger = Get<RadarCanvasFloatingWordTrigger>();
  WatchKeywordSystem();
}

// The keyword system may come up after this controller, so OnStep asks again until it is there;
// the flag then keeps IsNeedPlayAudio to a single call.
void RadarCanvasController::WatchKeywordSystem() {
  if (m_bKeywordSysInstance) return;
  if (KeyWordsSystem* system = KeyWordsSystem::Instance()) {
    m_bKeywordSysInstance = true;
    system->IsNeedPlayAudio();
  }
}

// Refuses to open without a keyword or too soon after the last close, so that the click that
// closes a picture does not open it again. With a NeedTimeToOpen of 0.5 and a close at 10.0, a try
// at 10.4 fails and one at 10.6 opens. Unscaled time keeps this wait independent of the game's
// time scale.
bool RadarCanvasController::OpenUIInteract(engine::Texture* sprite, engine::SceneObject* objFly,
                                           const KeyWord* keyword) {
  if (!keyword) return false;
  if (engine::Time().unscaled_now - m_fLastCloseTime <= NeedTimeToOpen) return false;
  if (ImgInteract) {
    ImgInteract->sprite = sprite;
    ImgInteract->object().SetActive(true);
  }
  // The collector is toggled later, in AfterFrame, once the frame's updates are done.
  m_bLastToggleInteract = true;
  KeyWordsSystem* system = KeyWordsSystem::Instance();
  // A keyword already unlocked has no word to release, so Close shows at once. A new one makes the
  // player wait TimeToShowCloseBtn, after which ShowCloseButton unlocks it.
  if (!system || system->IsKeyWordUnLocked(keyword->m_ID)) {
    Show(CloseBtn.Get());
  } else {
    m_bStartShowCloseBtn = true;
    m_fCurrentTimeToShowCloseBtn = 0;
  }
  m_transFly = objFly;
  m_keywordCache = keyword->m_ID;
  return true;
}

// Close is shown before the checks, so the picture can be closed even when there is no word to
// release. The IsUnlocked check keeps a keyword unlocked during the wait from getting a second
// word.
void RadarCanvasController::ShowCloseButton() {
  m_bStartShowCloseBtn = false;
  Show(CloseBtn.Get());
  KeyWordsSystem* system = KeyWordsSystem::Instance();
  const KeyWord* keyword = system ? system->GetKeyWordByID(m_keywordCache) : nullptr;
  if (!m_transFly || !keyword || keyword->IsUnlocked()) return;
  if (m_canvasTrigger) m_canvasTrigger->AddWord(m_transFly.Get(), keyword->m_Word, keyword->m_ID);
  system->UnLockKeyWord(m_keywordCache);
}

void RadarCanvasController::CloseUIInteract() {
  Show(ImgInteract.Get(), false);
  Show(CloseBtn.Get(), false);
  if (m_collectCtrl) m_collectCtrl->ToggleInteract();
  // OpenUIInteract measures its pause from this moment.
  m_fLastCloseTime = engine::Time().unscaled_now;
  if (PlayerFPSPerson) PlayerFPSPerson->ChangeCursor(false);
  if (m_raycast) m_raycast->CloseInteract();
  if (m_canvasTrigger && CloseBtn) {
    m_canvasTrigger->MoveBackToClueUI(kCloseButtonKeyword, &CloseBtn->object(),
                                      {this, &RadarCanvasController::callback}, true);
  }
  // Each close starts the count afresh, so another close before the fade puts the scene change off
  // by the full TimeToChangeScene.
  m_bStartToChangeScene = true;
  m_fCurTimeToChangeScene = 0;
}

bool RadarCanvasController::HoldsView() const {
  const auto shown = [](const auto& part) { return part && part->object().IsActive(); };
  // The wait for Close counts as well: without an ImgInteract, nothing would be visible during it.
  return shown(ImgInteract) || shown(CloseBtn) || m_bStartShowCloseBtn;
}

// Unlike CloseUIInteract, this starts no scene change and leaves the pause before the next opening
// alone.
void RadarCanvasController::GiveViewBack() {
  if (HoldsView()) return;
  if (m_collectCtrl) m_collectCtrl->Lower();
  if (PlayerFPSPerson) PlayerFPSPerson->ChangeCursor(false);
}

// Both waits advance by the fixed physics step, not by the frame's length. ShowCloseButton clears
// its own flag, so it runs once per wait.
void RadarCanvasController::OnStep() {
  WatchKeywordSystem();
  if (m_bStartShowCloseBtn) {
    m_fCurrentTimeToShowCloseBtn += engine::kPhysicsStep;
    if (m_fCurrentTimeToShowCloseBtn >= TimeToShowCloseBtn) ShowCloseButton();
  }
  if (m_bStartToChangeScene) {
    m_fCurTimeToChangeScene += engine::kPhysicsStep;
    if (m_fCurTimeToChangeScene >= TimeToChangeScene) {
      // One fade for each close.
      m_bStartToChangeScene = false;
      Initiate::Fade(IndexOfNextScene, engine::kBlack, kNextSceneDamp);
    }
  }
}

void RadarCanvasController::AfterFrame() {
  if (!m_bLastToggleInteract) return;
  // Cleared first, so one opening gives one toggle.
  m_bLastToggleInteract = false;
  if (m_collectCtrl) m_collectCtrl->ToggleInteract();
}

void RadarCanvasController::OpenClueUI(bool bOpen) {
  if (KeyWordsSystem* system = KeyWordsSystem::Instance()) system->OnSetBrainSystemUIVisible(bOpen);
  if (PlayerFPSPerson) PlayerFPSPerson->ChangeCursor(bOpen);
  engine::LogWarning("OpenClueUI  {0}", bOpen ? "True" : "False");
}

// Waits for the end of the frame, so that the panel and the pointer are set after the frame's
// other updates and not overridden by them.
engine::Routine RadarCanvasController::CloseBrainAtEndOfFrame() {
  co_await engine::EndOfFrame();
  OpenClueUI(false);
  if (PlayerFPSPerson) PlayerFPSPerson->ChangeCursor(false);
}

void RadarCanvasController::OnCloseBrainSystemUI() { StartRoutine(CloseBrainAtEndOfFrame()); }

// Flips each monitor by its own state, so one that is on and one that is off change places.
void RadarCanvasController::ToggleMonitor() {
  for (const auto& monitor : LstRaderMonitor) {
    if (monitor) monitor->ToggleMonitor();
  }
}

// Monitors call this as they are enabled, so the last one enabled decides.
void RadarCanvasController::ChangeInteracting(bool interacting) {
  if (PlayerFPSPerson) PlayerFPSPerson->ChangeInteract(interacting);
}

// Starts the monitors' markers only; the sounds themselves are started by the monitors' click
// handlers.
void RadarCanvasController::PlaySound() {
  for (const auto& monitor : LstRaderMonitor) {
    if (monitor) monitor->PlayVoice();
  }
}

void RadarCanvasController::OnTimelineProgressChanged() {
  if (soundCom) soundCom->OnTimelineProgressChanged();
}

// Runs when the close button's word has finished its flight back, and only logs.
void RadarCanvasController::callback() { engine::LogInfo("hahah"); }

}  // namespace game
