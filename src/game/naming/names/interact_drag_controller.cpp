/*
 * Runs a flag that bears a name and gives it to the target locked in the input manager: an actor
 * for a name flag, an answer line for a question flag. Giving a name to an actor first takes it
 * from other bearers, and these changes are stored as they happen. OnStart finds the child
 * objects, resets the mark and then restores it from the save. After that OnFrame polls the input
 * manager and the actors, and derives the look, the wobble and the clear button from them.
 */
#include "game/naming/names/interact_drag_controller.h"

#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_data.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/localization/localization_ui_text.h"
#include "game/input/kestrum_input_manager.h"
#include "game/naming/answers/answer_ui.h"
#include "game/naming/answers/blank_key_container.h"
#include "game/naming/answers/question_panel_controller.h"
#include "game/naming/level_names.h"
#include "game/naming/panel_parts.h"
#include "game/save/game_save_manager.h"
#include "game/save/level_save_data.h"
#include "game/screens/layout/android_layout.h"
#include "game/screens/ui_root.h"
#include "game/world/actors/actor.h"

namespace game {

namespace {

// Bounds the index into the saved ActorInfo. The loops take the smaller of this and the number of
// actors, so a level with 6 actors reads 6 entries.
constexpr int kSavedActors = 20;

// Without a localization manager the labels are treated as not English.
bool LabelsInEnglish() {
  const LocalizationManager* localization = LocalizationManager::Instance();
  return localization && localization->currentLanguageID == 1;
}

}  // namespace

// OnClearBtnClick is registered through a lambda because a pointer to a member function carries no
// default argument; the call from outside therefore plays the sound.
void InteractDragController::Describe(engine::Type<InteractDragController>& type) {
  type.Field("LeftFlagUI", &InteractDragController::LeftFlagUI)
      .Field("RightFlagUI", &InteractDragController::RightFlagUI)
      .Field("UpFlagUI", &InteractDragController::UpFlagUI)
      .Field("DownFlagUI", &InteractDragController::DownFlagUI)
      .Field("EventMouseClick", &InteractDragController::EventMouseClick)
      .Field("EventMouseEnter", &InteractDragController::EventMouseEnter)
      .Field("EventFlagClear", &InteractDragController::EventFlagClear)
      .Field("CurrentFalgUIType", &InteractDragController::CurrentFalgUIType)
      .Field("CurrentKey", &InteractDragController::CurrentKey)
      .Field("UIIndex", &InteractDragController::UIIndex)
      .Field("IsEraser", &InteractDragController::IsEraser)
      .Field("IsShakeType", &InteractDragController::IsShakeType)
      .Field("HoverTextColor", &InteractDragController::HoverTextColor)
      .Field("NormalTextColor", &InteractDragController::NormalTextColor)
      .Field("CanInteractedTextColor", &InteractDragController::CanInteractedTextColor)
      .Field("HoverBGImage", &InteractDragController::HoverBGImage)
      .Field("NormalBGImage", &InteractDragController::NormalBGImage)
      .Field("NoInteractBFImage", &InteractDragController::NoInteractBFImage)
      .Field("shakeTime", &InteractDragController::shakeTime)
      .Field("shakeDelta", &InteractDragController::shakeDelta)
      .Field("Flagged", &InteractDragController::Flagged)
      .Field("SetFlagToActor", &InteractDragController::SetFlagToActor)
      .Method(
          "OnClearBtnClick", +[](InteractDragController& flag) { flag.OnClearBtnClick(true); })
      .Method("CMDInteractSelectActor", &InteractDragController::CMDInteractSelectActor)
      .Method("GetName", &InteractDragController::GetName)
      .Method("SetFlag", &InteractDragController::SetFlag);
}

void InteractDragController::Init(int levelNumber, int actorIndex, NamePanelController::NamePanelType type) {
  SetLocalizationUIKey(LevelTextKey("Actor", levelNumber, actorIndex));
  // Both numbers start out equal. CurrentKey is the name that gets handed out, while UIIndex is
  // what the flag is matched by against the save and the actors.
  CurrentKey = actorIndex;
  UIIndex = actorIndex;
  CurrentFalgUIType = type == NamePanelController::NamePanelType::NamePanelType_Question
                          ? FlagUI_Type::FlagUI_Type_Question
                          : FlagUI_Type::FlagUI_Type_Name;
  if (engine::Scenes().ActiveName() == "LevelEnding1") StartRoutine(ClearName(), "ClearName");
}

// Before OnStart has stored the label it is searched for, inactive children included, so GetName
// can work early.
engine::Text* InteractDragController::Label() const {
  if (label_) return label_;
  return object().GetBelow<engine::Text>(engine::Inactive::Include);
}

void InteractDragController::SetLocalizationUIKey(const std::string& key) { SetLabelKey(&object(), key); }

std::string InteractDragController::GetName() const {
  if (IsEraser) return "[ERASE]";
  const engine::Text* label = Label();
  const auto* localized = label ? label->Get<LocalizationUIText>() : nullptr;
  return localized ? localized->GetText() : std::string();
}

void InteractDragController::SetFlag(bool flag) {
  Flagged = flag;
  // The mark is looked up by name if OnStart has not run yet.
  engine::SetActive(mark_ ? mark_.Get() : object().Find("Flag"), flag);
  const UIRoot* root = UIRoot::GetInstance();
  if (auto* questions = root && root->QuestionPanel ? root->QuestionPanel->Get<QuestionPanelController>() : nullptr) {
    // The question panel checks the actors again after every change of a mark, including the reset
    // in OnStart.
    questions->CheckActorActive();
  }
}

bool InteractDragController::IsOpenDrag() const { return IsNameFlag() && BearerOfName(CurrentKey) != nullptr; }

void InteractDragController::SetCanInteracted(bool can_interact) {
  can_interact_ = can_interact;
  // Flags that do not wobble need nothing more than the stored value.
  if (!IsShakeType) return;
  if (can_interact) {
    NeedShake = true;
  } else {
    StopShake();
  }
}

void InteractDragController::StopShake() {
  NeedShake = false;
  // Without this the flag would stay at the last random tilt.
  object().SetLocalEuler(engine::Vec3(0));
}

void InteractDragController::OnStart() {
  mark_ = object().Find("Flag");
  clear_button_ = object().Find("ClearBtn");
  controller_mark_ = object().Find("ControllerFlag");
  label_ = Label();
  background_ = Get<engine::Image>();
  if (label_) label_->color = NormalTextColor;
  const KestrumInputManager* input = KestrumInputManager::Instance();
  if (!input || !input->IsControllerControlMode()) engine::SetActive(controller_mark_.Get(), false);
  // The reset has to come before the restore, or it would wipe the mark that the save brings back.
  SetFlag(false);
  RestoreFromSave();
  SetFlagUIExAndroidLayout();
}

void InteractDragController::RestoreFromSave() {
  const GameSaveManager* save = GameSaveManager::Instance();
  const KestrumLevelSaveData* record = save ? save->CurrentLevel() : nullptr;
  if (!SetFlagToActor || !record) return;
  const std::vector<engine::Ref<Actor>> actors = LevelActors();
  const int count = std::min<int>(kSavedActors, static_cast<int>(actors.size()));
  for (int a = 0; a < count; ++a) {
    // Entry a of the record holds the name that actor a carries. If entry 2 is 4, the flag with
    // UIIndex 4 marks itself and actor 2 gets key 4. The first match ends the search.
    if (record->ActorInfo[a] != UIIndex) continue;
    const GameMgr* level = GameMgr::GetInstance();
    // In the first ending the actor still gets the key, but with its flag off, and the mark here
    // stays off too.
    const bool shown = !(level && level->IsLevelEnding1());
    SetFlag(shown);
    if (actors[a]) actors[a]->SetFlag(shown, UIIndex);
    return;
  }
}

void InteractDragController::SetFlagUIExAndroidLayout() {
  // The width is set first because the English label below is sized from the flag.
  if (auto* frame = Get<engine::Frame>()) frame->SetWidth(105);
  if (engine::SceneObject* text = object().Find("Text")) {
    const engine::Vec3 at = text->LocalPosition();
    text->SetLocalPosition({object().name.find("FlagUIEx_Shake") != std::string::npos ? 30.f : 72.5f, at.y, at.z});
  }
  if (auto* clear = clear_button_ ? clear_button_->Get<engine::Image>() : nullptr) clear->color = engine::Color{};
  if (!label_) return;
  if (LabelsInEnglish()) {
    label_->wrap = true;
    label_->best_fit = true;
    if (auto* frame = label_->Get<engine::Frame>()) {
      const engine::Vec2 size = SizeOf(&object());
      // The label keeps a margin of 5 on either side: a flag 105 wide leaves 95 for the text.
      frame->SetAnchoredPosition({5, frame->AnchoredPosition().y});
      frame->SetSize({size.x - 10, size.y});
    }
  } else {
    label_->best_fit = false;
  }
}

void InteractDragController::Click(const engine::PointerEvent& event) {
  KestrumInputManager* input = KestrumInputManager::Instance();
  const GameMgr* level = GameMgr::GetInstance();
  if (event.button != engine::MouseButton::Left || !input || !input->IsMouseControlMode()) return;
  if (!level || !level->CanClickUI) return;
  // A press that began on another object and was released here does not count.
  if (event.pressed && event.pressed.Get() != &object()) return;
  // A question flag fills the locked line, releases it and closes the list of names. A name flag
  // needs a locked actor instead.
  if (!IsNameFlag()) {
    AnswerUI* line = input->LockedAnswer;
    if (!line) return;
    line->SetFlag(true, CurrentKey, "");
    SaveAnswer(line->QuestionIndex, std::to_string(CurrentKey));
    SetFlag(true);
    input->LockedAnswer = nullptr;
    CloseNameChooser();
  } else {
    Actor* actor = input->LockedActor;
    if (!actor) return;
    NameActor(*actor, *input);
  }
  // Reached when a name has really been given, as the cases without a target have returned above.
  TurnToQuestions();
}

void InteractDragController::NameActor(Actor& actor, KestrumInputManager& input) {
  // The other bearers lose the name before the new one gets it, so that two actors do not carry it
  // at once.
  TakeNameFromAllBut(&actor);
  actor.SetFlag(true, CurrentKey);
  SaveNameOf(actor);
  PostSound(EventMouseClick, object());
  SetFlag(true);
  input.ClearLockStatus();
  // The event is noted as sent when the send succeeds. If it fails, the next naming tries again,
  // and after a success it is not sent from here any more.
  if (!GlobalData::IsGraphEventSentBefore("ChooseNameFinish") && SendToSceneGraph("ChooseNameFinish")) {
    GlobalData::SetGraphEventSent("ChooseNameFinish");
  }
}

// Moving name 3 from actor 1 to actor 4 sets actor 1 to -1 and stores that; NameActor then stores
// 3 for actor 4. A null keeper spares nobody, which is how the clear button frees the name.
void InteractDragController::TakeNameFromAllBut(const Actor* keeper) {
  for (Actor* other : LevelActors()) {
    if (!other || other == keeper || other->KeyIndex != CurrentKey) continue;
    other->SetFlag(false, -1);
    SaveNameOf(*other);
  }
}

void InteractDragController::OnClearBtnClick(bool isPlaySound) {
  // A question flag drops its mark without touching the actors, whose names it does not manage.
  if (IsNameFlag()) TakeNameFromAllBut(nullptr);
  SetFlag(false);
  if (isPlaySound) PostSound(EventFlagClear, object());
}

engine::Routine InteractDragController::ClearName() {
  // The clearing is put off by a frame, so it does not run inside Init, which starts this routine.
  co_await engine::NextFrame();
  OnClearBtnClick(false);
}

void InteractDragController::CMDInteractSelectActor() {
  const GameSaveManager* save = GameSaveManager::Instance();
  if (!save || !save->GetSaveData()) return;
  const std::vector<engine::Ref<Actor>> actors = LevelActors();
  const int count = std::min<int>(kSavedActors, static_cast<int>(actors.size()));
  for (int a = 0; a < count; ++a) {
    Actor* actor = actors[a];
    // The match is by the actor's own index, not by its place in the list.
    if (!actor || actor->ActorIndex != UIIndex) continue;
    // An actor's right name has the same number as the actor, so the index serves as the key as
    // well.
    actor->SetFlag(true, actor->ActorIndex);
    if (GameSaveManager* writer = GameSaveManager::Instance()) {
      // This goes straight to the save, so the exception that SaveNameOf makes for the ending
      // scenes does not apply.
      writer->GameSaveManagerSaveActorInfo(actor->ActorIndex, actor->ActorIndex);
    }
    return;
  }
}

void InteractDragController::DragEnd(const engine::PointerEvent& event) {
  engine::SceneObject* over = event.hit;
  // The slot is searched for upwards from the object under the pointer, so a hit on a part inside
  // the slot counts too. Without a slot the drag has no effect.
  auto* slot = over ? over->GetAbove<BlankKeyContainer>() : nullptr;
  if (slot) slot->SetFlag(true, CurrentKey);
}

void InteractDragController::HoverEnter(const engine::PointerEvent&) {
  const KestrumInputManager* input = KestrumInputManager::Instance();
  if (!input || !input->IsMouseControlMode()) return;
  // The flag lights up when there is a target that a click could give the name to.
  const bool hovered = IsNameFlag() ? static_cast<bool>(input->LockedActor) : static_cast<bool>(input->LockedAnswer);
  // The sound belongs to the change from not hovered to hovered; entering again while hovered
  // stays silent.
  if (hovered && !Hovered) PostSound(EventMouseEnter, object());
  Hovered = hovered;
}

void InteractDragController::HoverExit(const engine::PointerEvent&) {
  const KestrumInputManager* input = KestrumInputManager::Instance();
  if (!input || !input->IsMouseControlMode()) return;
  Hovered = false;
  if (UIRoot* root = UIRoot::GetInstance()) root->DestroyDynamicLines();
}

void InteractDragController::OnFrame() {
  const KestrumInputManager* input = KestrumInputManager::Instance();
  if (!input) return;
  // This must come before ShowLook, which reads the Hovered value that controller mode sets here.
  ShowControllerMark(*input);
  ShowLook(*input);
  Shake();
  // IsOpenDrag walks through the actors, so it is asked on one frame in five. The clear button can
  // therefore lag a few frames behind a change of names.
  if (engine::Time().frame % 5 == 0) ShowClearButton();
}

void InteractDragController::ShowControllerMark(const KestrumInputManager& input) {
  if (!input.IsControllerControlMode()) {
    engine::SetActive(controller_mark_.Get(), false);
    return;
  }
  // With a controller the focus takes the place of the pointer and overwrites Hovered on every
  // frame.
  Hovered = input.FocusedUI.Get() == this;
  engine::SetActive(controller_mark_.Get(), Flagged);
  if (auto* image = controller_mark_ ? controller_mark_->Get<engine::Image>() : nullptr) {
    // The mark fades to about a fifth of full opacity while the flag cannot be used.
    image->color = engine::Color{1, 1, 1, can_interact_ ? 1.f : 50.f / 255};
  }
}

void InteractDragController::ShowLook(const KestrumInputManager& input) {
  // A name flag depends on the value from SetCanInteracted, a question flag on whether a line is
  // locked.
  const bool live = IsNameFlag() ? can_interact_ : static_cast<bool>(input.LockedAnswer);
  engine::Texture* picture = NormalBGImage;
  engine::Color text = NormalTextColor;
  // A question flag that is not live keeps the normal picture and colour; the picture for no
  // interaction is for name flags.
  if (IsNameFlag() && !live) {
    picture = NoInteractBFImage;
  } else if (live && Hovered) {
    picture = HoverBGImage;
    text = HoverTextColor;
  } else if (live) {
    text = CanInteractedTextColor;
  }
  // A picture that is not set leaves the current one in place.
  if (background_ && picture) background_->sprite = picture;
  if (label_) label_->color = text;
}

void InteractDragController::Shake() {
  if (!IsNameFlag() || !can_interact_ || !NeedShake) return;
  frameTime += engine::DeltaTime();
  // A new tilt comes once more than shakeTime has gone by; until then the old one stays.
  if (frameTime <= shakeTime) return;
  frameTime = 0;
  // Taking off 0.5 lets the flag lean both ways. With a shakeDelta of 10, a random 0.8 gives an
  // angle of 3 and 0.2 gives -3.
  rotationZ = shakeDelta * (engine::RandomFloat() - 0.5f);
  object().SetLocalEuler({0, 0, rotationZ});
}

void InteractDragController::ShowClearButton() {
  const bool open = IsOpenDrag();
  engine::SetActive(clear_button_.Get(), open);
  // The rest is for the moment when the name is taken or freed: the hover is dropped then, and
  // later looks with the same result leave it alone.
  if (open == clear_shown_) return;
  clear_shown_ = open;
  Hovered = false;
}

}  // namespace game
