/*
 * Runs a scene's tutorial: it collects the tutorial objects by type, shows or hides them for each
 * step, switches the question row and fills in the hint texts. A canvas registers its objects with
 * the scene's tutorial component when it starts, and later calls find them by type. The step is
 * the count of finished tutorials held in GlobalData, not a field of the component. Hint texts are
 * localization keys, with "Controller" added to the key when the player uses a pad.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_data.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/hub/explore/radar_canvas_controller.h"
#include "game/input/kestrum_input_manager.h"
#include "game/naming/answers/question_panel_controller.h"
#include "game/save/game_save_manager.h"
#include "game/screens/tutorial/ui_tutorial_canvas.h"
#include "game/screens/tutorial/ui_tutorial_object.h"
#include "game/screens/tutorial/ui_tutorial_tips.h"
#include "game/screens/tutorial/ui_tutorials_component.h"

namespace game {

namespace {

// Without a localization manager this gives kUndefined, the same value that
// UITutorialTipsComponent::OnStart tests for before it falls back to the plain key.
std::string Localized(const std::string& key) {
  const LocalizationManager* localization = LocalizationManager::Instance();
  return localization ? localization->GetText(key) : std::string(LocalizationManager::kUndefined);
}

bool InControllerMode() {
  const KestrumInputManager* input = KestrumInputManager::Instance();
  return input && input->IsControllerControlMode();
}

}  // namespace

void UITutorialsComponent::Describe(engine::Type<UITutorialsComponent>& type) {
  type.Field("CountsOfObjects", &UITutorialsComponent::CountsOfObjects)
      .Field("TutorialObjects", &UITutorialsComponent::TutorialObjects)
      .Field("SceneIndexOfTutorials", &UITutorialsComponent::SceneIndexOfTutorials)
      .Method("ShowTutorialObjectByType", &UITutorialsComponent::ShowTutorialObjectByType)
      .Method("OpenQuestionFunction", &UITutorialsComponent::OpenQuestionFunction)
      .Method("ResetQuestionPanel", &UITutorialsComponent::ResetQuestionPanel)
      .Method("_tutorial1st", &UITutorialsComponent::_tutorial1st)
      .Method("_tutorial2nd", &UITutorialsComponent::_tutorial2nd)
      .Method("_ShowTipsWindow", &UITutorialsComponent::_ShowTipsWindow)
      .Method("OnTimeLineEnding", &UITutorialsComponent::OnTimeLineEnding)
      .Method("ActorClick", &UITutorialsComponent::ActorClick)
      .Method("OnLevelSoundFinish", &UITutorialsComponent::OnLevelSoundFinish)
      .Method("_startTutorial", &UITutorialsComponent::_startTutorial);
}

UITutorialsComponent* UITutorialsComponent::s_TutorialsCom() { return engine::Published<UITutorialsComponent>(); }

// m_bStart has to be set before the check, which does nothing until then. The component is
// published last, so s_TutorialsCom() does not return it before this point.
void UITutorialsComponent::OnStart() {
  m_bStart = true;
  CheckRegistryComplete();
  engine::Published<UITutorialsComponent>() = this;
}

// A second object of a type that is already listed is dropped and does not add to the count that
// CheckRegistryComplete compares, so CountsOfObjects has to count types, not objects.
void UITutorialsComponent::RegisterObject(UITutorialObject* item) {
  if (!item) return;
  if (!GetTutorialObjectByTyp(item->TypeOfObject)) TutorialObjects.emplace_back(item);
  CheckRegistryComplete();
}

// Called from OnStart and from RegisterObject, since either the start or the last object can come
// last. With CountsOfObjects at 3, a third object registered before the start leaves the flag
// false until OnStart runs.
void UITutorialsComponent::CheckRegistryComplete() {
  if (static_cast<int>(TutorialObjects.size()) == CountsOfObjects && !m_bDataFinished && m_bStart) {
    m_bDataFinished = true;
  }
}

// Empty entries in the list are skipped, and callers have to expect null for a type that nobody
// registered.
UITutorialObject* UITutorialsComponent::GetTutorialObjectByTyp(TutorialObjectType object_type) const {
  for (UITutorialObject* item : TutorialObjects) {
    if (item && item->TypeOfObject == object_type) return item;
  }
  return nullptr;
}

void UITutorialsComponent::ShowTutorialObjectByType(TutorialObjectType object_type, bool bShow) {
  if (UITutorialObject* item = GetTutorialObjectByTyp(object_type)) item->object().SetActive(bShow);
}

int UITutorialsComponent::GetTutorialIndex() const { return GlobalData::GetTutorialFinishCounts(); }

// Both the scene and the step must match: IsStageOfTutorials(0) holds only in the tutorial scene,
// before the player has finished any tutorial.
bool UITutorialsComponent::IsStageOfTutorials(int nFinishedCounts) const {
  return engine::Scenes().ActiveBuildIndex() == SceneIndexOfTutorials && GetTutorialIndex() == nFinishedCounts;
}

QuestionPanelController* UITutorialsComponent::GetQuestionPannelCtrl() const {
  const UITutorialObject* item = GetTutorialObjectByTyp(TutorialObjectType::TutorialObjectType_QuestionUI);
  return item ? item->Get<QuestionPanelController>() : nullptr;
}

// The panel's controller is looked up on first use and kept. If its question row does not exist
// yet, the wish is stored in m_bOpenQuestionPanel for ResetQuestionPanel to apply. With no
// controller at all, the call is dropped and nothing is stored.
void UITutorialsComponent::OpenQuestionFunction(bool bOpen) {
  if (!m_panelCtrl) m_panelCtrl = GetQuestionPannelCtrl();
  if (!m_panelCtrl) return;
  if (QuestionUI* row = m_panelCtrl->GetQuestionUI()) {
    row->OpenClickFunction = bOpen;
    m_bInitQuestionPanel = true;
  } else {
    m_bOpenQuestionPanel = bOpen;
  }
}

// Works once, and not at all if OpenQuestionFunction has already reached a row. Call it when the
// question row exists, because the first call sets the flag whatever came of it. The stored switch
// is applied only with save data present and at step 0 or 1.
void UITutorialsComponent::ResetQuestionPanel() {
  if (m_bInitQuestionPanel) return;
  const GameSaveManager* save = GameSaveManager::Instance();
  if (save && save->GetSaveData() && GetTutorialIndex() <= 1) OpenQuestionFunction(m_bOpenQuestionPanel);
  m_bInitQuestionPanel = true;
}

void UITutorialsComponent::_tutorial1st() {
  OpenQuestionFunction(false);
  ShowTutorialObjectByType(TutorialObjectType::TutorialObjectType_AnswerButton, false);
  _ShowTipsWindow(0);
  GlobalData::InTutorial1() = true;
}

void UITutorialsComponent::_tutorial2nd() {
  ShowTutorialObjectByType(TutorialObjectType::TutorialObjectType_TipsTryToMove, true);
  // The index counts from 0, so 4 picks the fifth entry of the window's LstOfTipsContextTag.
  _ShowTipsWindow(4);
  ShowTutorialObjectByType(TutorialObjectType::TutorialObjectType_AnswerButton, false);
  OpenQuestionFunction(false);
}

void UITutorialsComponent::_ShowTipsWindow(int nIndexContext) {
  UITutorialObject* item = GetTutorialObjectByTyp(TutorialObjectType::TutorialObjectType_TipsWindow);
  if (!item) return;
  m_tipsWindow = item->Get<UITutorialTipsWindow>();
  // The index must be set before the window is activated, because OnEnable reads it to choose the
  // text; the other way round, the window would open with the previous hint.
  if (m_tipsWindow) m_tipsWindow->SetTipsContextIndex(nIndexContext);
  item->object().SetActive(true);
}

void UITutorialsComponent::OnTimeLineEnding() { GlobalData::ForceSaveTutorials(); }

void UITutorialsComponent::ActorClick() {
  if (GameMgr* level = GameMgr::GetInstance()) level->ResumeGame();
}

void UITutorialCanvas::Describe(engine::Type<UITutorialCanvas>& type) {
  type.Field("LstOfTutorialObjects", &UITutorialCanvas::LstOfTutorialObjects)
      .Field("BtnForward", &UITutorialCanvas::BtnForward)
      .Field("BtnRestart", &UITutorialCanvas::BtnRestart)
      .Field("BtnPause", &UITutorialCanvas::BtnPause)
      .Field("BtnResume", &UITutorialCanvas::BtnResume)
      .Method("PlayButtonClick", &UITutorialCanvas::PlayButtonClick)
      .Method("ResumeButtonClick", &UITutorialCanvas::ResumeButtonClick);
}

// In a scene with no tutorial, m_tutorialCom stays null and the button handlers below treat the
// canvas as being outside the first stage.
void UITutorialCanvas::OnStart() {
  m_tutorialCom = engine::FindComponent<UITutorialsComponent>();
  if (!m_tutorialCom) return;
  for (UITutorialObject* item : LstOfTutorialObjects) {
    if (item) m_tutorialCom->RegisterObject(item);
  }
}

// Shows the pause button unless the player is in the tutorial scene with no tutorial finished.
void UITutorialCanvas::PlayButtonClick() {
  if (!m_tutorialCom || !m_tutorialCom->IsStageOfTutorials(0)) engine::SetActive(BtnPause.Get(), true);
}

// The resume button is hidden in every case; only the return of the pause button depends on the
// stage.
void UITutorialCanvas::ResumeButtonClick() {
  engine::SetActive(BtnResume.Get(), false);
  if (!m_tutorialCom || !m_tutorialCom->IsStageOfTutorials(0)) engine::SetActive(BtnPause.Get(), true);
}

void UITutorialTipsWindow::Describe(engine::Type<UITutorialTipsWindow>& type) {
  type.Field("TextOfTipsTitle", &UITutorialTipsWindow::TextOfTipsTitle)
      .Field("TextOfTipsContext", &UITutorialTipsWindow::TextOfTipsContext)
      .Field("LstOfTipsContextTag", &UITutorialTipsWindow::LstOfTipsContextTag)
      .Field("TipsTitleTag", &UITutorialTipsWindow::TipsTitleTag)
      .Method("SetTipsContextIndex", &UITutorialTipsWindow::SetTipsContextIndex);
}

void UITutorialTipsWindow::ShowTitle() {
  if (TextOfTipsTitle) TextOfTipsTitle->SetText(Localized(TipsTitleTag));
}

// The title and text are looked up again on each showing, so they follow the current language and
// input device. An index outside the list changes only the title: with five tags, index 5 leaves
// the old text in place.
void UITutorialTipsWindow::OnEnable() {
  ShowTitle();
  if (m_nTipsIndex < 0 || m_nTipsIndex >= static_cast<int>(LstOfTipsContextTag.size())) return;
  std::string key = LstOfTipsContextTag[m_nTipsIndex];
  // A tag "Move" becomes "MoveController" here. Unlike UITutorialTipsComponent there is no
  // fallback to the plain key, so a tag used with a pad needs both entries.
  if (InControllerMode()) key += "Controller";
  if (TextOfTipsContext) TextOfTipsContext->SetText(Localized(key));
}

void UITutorialTipsComponent::Describe(engine::Type<UITutorialTipsComponent>& type) {
  // Ahead of a drifting-words generator beside it, which shows its text as it starts.
  type.StartRank(-1)
      .Field("TagOfText", &UITutorialTipsComponent::TagOfText)
      .Field("TextOfTipsContext", &UITutorialTipsComponent::TextOfTipsContext);
}

// With a pad, a tag "Jump" is first tried as "JumpController", passed through GetTipContext. If
// the result has no text, the plain "Jump" is looked up directly, so a hint without a pad wording
// still shows.
void UITutorialTipsComponent::OnStart() {
  const std::string key = GlobalManager::GetTipContext(InControllerMode() ? TagOfText + "Controller" : TagOfText);
  std::string text = Localized(key);
  if (text == LocalizationManager::kUndefined) text = Localized(TagOfText);
  if (TextOfTipsContext) TextOfTipsContext->SetText(text);
  if (auto* words = Get<FloatingWordsComponentMgr>()) {
    // The text goes in before the flag is raised, so that generation is not asked for with the old
    // words.
    words->StrTextContext = text;
    words->StartToGenerate = true;
  }
}

}  // namespace game
