/*
 * Runs the level choice on the desk's computer: which levels and logs are open, what is playing
 * and which scene to enter. The save record drives it: _processButtonState reads it, selects the
 * current level and may ask Scene3DSoundComponent for the unlock narration. The sound player
 * answers with StartToPlayAudio, SetAudioDuration and AudioPlayFinished, and the last reads the
 * record again, since a finished log may have opened a level. OnStep moves the clock and, after
 * Play is clicked, waits out the music before entering. The description, tips and audio button
 * components only show what the panel hands them.
 */
#include "game/hub/desk/ui_3d_level_choose.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/run_wide.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/framework/localization/localization_manager.h"
#include "game/hub/desk/desk_components.h"
#include "game/hub/desk/mouse_select_zoom_in.h"
#include "game/hub/desk/scene_3d_sound_component.h"
#include "game/hub/hub_helpers.h"
#include "game/hub/room/ui_diary_component.h"
#include "game/hub/save/game_save_and_load_component.h"
#include "game/world/sound/background_awake_component.h"

namespace game {

namespace {

// Gives null for an index outside the list, so callers may pass a level taken straight from the
// record or from a log.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

void Colour(engine::Text* text, engine::Color colour) {
  if (text) text->color = colour;
}

void Run(engine::Animator* animator, bool running) {
  if (animator) animator->SetEnabled(running);
}

/// The typed choice shared by the level choice panel and its reduced form: enter the typed level's scene.
bool EnterTypedLevel(engine::Component& panel, const engine::TextField* field, const std::vector<int>& scenes,
                     int& going_to) {
  int level = 0;
  // The list size is passed as the limit, and the indexing below relies on an accepted level lying
  // within it. Without a valid number nothing changes.
  if (!TypedLevel(field, static_cast<int>(scenes.size()), level)) return false;
  going_to = scenes[level];
  auto* desk = engine::FindComponent<MainScene3DComponent>(engine::Inactive::Include);
  if (!desk) return false;
  panel.object().SetActive(false);
  // Goes in at once, without the wait for the music that OnBtnPlayClick sets up.
  desk->ComputerZoomInToSceneIndex(going_to);
  return true;
}

/// Makes the typed level the just-finished one, and opens its diary while the level choice was never heard.
void FinishTypedLevel(engine::Component& panel, const engine::TextField* field, const std::vector<int>& scenes,
                      GameSaveAndLoadComponent* keeper, UIDiaryComponent* diary) {
  PlayerSavingData* record = HubRecord(keeper);
  int level = 0;
  if (!record || !TypedLevel(field, static_cast<int>(scenes.size()), level)) return;
  record->CurrentLevelID = level;
  record->DiaryListened = false;
  // JustFinished is what makes the sound component play the closing log when it is next enabled
  // with this record.
  record->JustFinished = true;
  panel.object().SetActive(false);
  // Once the level choice has been heard, the work ends here: the diary stays as it is and the
  // camera is not sent home.
  if (record->LevelChooseListened) return;
  Show(diary);
  if (auto* desk = engine::FindComponent<MainScene3DComponent>(engine::Inactive::Include)) desk->ShowDiaryObject();
  if (auto* selector = engine::FindComponent<MouseSelectZoomIn>(engine::Inactive::Include)) {
    selector->ExistCurrentTransition();
  }
}

}  // namespace

void AudioLogInfo::Describe(engine::Type<AudioLogInfo>& type) {
  type.Field("LevelID", &AudioLogInfo::LevelID)
      .Field("FirstLog", &AudioLogInfo::FirstLog)
      .Field("TagLogDate", &AudioLogInfo::TagLogDate)
      .Field("TagLogPeople", &AudioLogInfo::TagLogPeople)
      .Field("TagLogLocation", &AudioLogInfo::TagLogLocation);
}

void LevelTipsInfo::Describe(engine::Type<LevelTipsInfo>& type) {
  type.Field("LevelID", &LevelTipsInfo::LevelID).Field("LstOfLevelTag", &LevelTipsInfo::LstOfLevelTag);
}

// ---- the panel

void UI3DLevelChooseWaveVersion::Describe(engine::Type<UI3DLevelChooseWaveVersion>& type) {
  type.Field("InputLevel", &UI3DLevelChooseWaveVersion::InputLevel)
      .Field("DiaryCom", &UI3DLevelChooseWaveVersion::DiaryCom)
      .Field("LstSceneMapper", &UI3DLevelChooseWaveVersion::LstSceneMapper)
      .Field("AnimatorWave", &UI3DLevelChooseWaveVersion::AnimatorWave)
      .Field("LstButtonLevel", &UI3DLevelChooseWaveVersion::LstButtonLevel)
      .Field("LstButtonLock", &UI3DLevelChooseWaveVersion::LstButtonLock)
      .Field("LstButtonText", &UI3DLevelChooseWaveVersion::LstButtonText)
      .Field("LstLevelNameText", &UI3DLevelChooseWaveVersion::LstLevelNameText)
      .Field("LstTagOfLevelName", &UI3DLevelChooseWaveVersion::LstTagOfLevelName)
      .Field("BtnPlayLevel", &UI3DLevelChooseWaveVersion::BtnPlayLevel)
      .Field("CrBtnInteract", &UI3DLevelChooseWaveVersion::CrBtnInteract)
      .Field("CrBtnUninteract", &UI3DLevelChooseWaveVersion::CrBtnUninteract)
      .Field("FontColorGray", &UI3DLevelChooseWaveVersion::FontColorGray)
      .Field("FontColorWhite", &UI3DLevelChooseWaveVersion::FontColorWhite)
      .Field("LstAudioButtons", &UI3DLevelChooseWaveVersion::LstAudioButtons)
      .Field("ImgPictureOfScene", &UI3DLevelChooseWaveVersion::ImgPictureOfScene)
      .Field("LstOfSceneSprite", &UI3DLevelChooseWaveVersion::LstOfSceneSprite)
      .Field("FovOfCamera", &UI3DLevelChooseWaveVersion::FovOfCamera)
      .Field("TextCurrentTime", &UI3DLevelChooseWaveVersion::TextCurrentTime)
      .Field("TextMaxTime", &UI3DLevelChooseWaveVersion::TextMaxTime)
      .Field("BackGroundMusicFadeout", &UI3DLevelChooseWaveVersion::BackGroundMusicFadeout)
      .Field("LoadingObject", &UI3DLevelChooseWaveVersion::LoadingObject)
      .Field("LevelChooseAudioDesc", &UI3DLevelChooseWaveVersion::LevelChooseAudioDesc)
      .Method("LevelRoundBtnClick", &UI3DLevelChooseWaveVersion::LevelRoundBtnClick)
      .Method("OnAudioButtonClick", &UI3DLevelChooseWaveVersion::OnAudioButtonClick)
      .Method("OnBtnPlayClick", &UI3DLevelChooseWaveVersion::OnBtnPlayClick)
      .Method("OnCloseButtonClick", &UI3DLevelChooseWaveVersion::OnCloseButtonClick)
      .Method("OnBtnClickEnterLevel", &UI3DLevelChooseWaveVersion::OnBtnClickEnterLevel)
      .Method("OnBtnFinishClick", &UI3DLevelChooseWaveVersion::OnBtnFinishClick);
}

Scene3DSoundComponent* UI3DLevelChooseWaveVersion::Player() {
  // The result is kept, and the search is repeated only while nothing has been found. Inactive
  // objects count too, as the player may be switched off when the panel asks.
  if (!m_Scene3DSound) m_Scene3DSound = engine::FindComponent<Scene3DSoundComponent>(engine::Inactive::Include);
  return m_Scene3DSound.Get();
}

void UI3DLevelChooseWaveVersion::SetWave(bool running) { Run(AnimatorWave.Get(), running); }

void UI3DLevelChooseWaveVersion::OnEnable() {
  if (!m_saveLoadCom) m_saveLoadCom = FindHubKeeper();
  // Comes before the duration is set, because it chooses the level's tips, and the tips' timing
  // depends on that choice.
  _processButtonState();
  if (Scene3DSoundComponent* player = Player()) {
    const auto [milliseconds, started] = player->GetReplayAudioInfo();
    SetAudioDuration(milliseconds);
    // Catches up with a log that started while the panel was closed. SetAudioDuration has just put
    // the clock to 1, so the time passed is added after it. A log of 30000 ms reported 10 s ago
    // gives 11 of 31 and goes on; reported 40 s ago it gives 41, which counts as over.
    m_fCurAudioDuration += static_cast<float>(engine::Time().now - started);
    if (m_fMaxAudioDuration <= m_fCurAudioDuration) {
      m_bUpdateDuration = false;
    } else {
      SetWave(true);
      RefreshDescription();
      // Tells OnStart, when it runs after this, not to stop the wave that has just been set going.
      m_bChangeWaveToTrue = true;
    }
  }
  for (std::size_t i = 0; i < LstLevelNameText.size() && i < LstTagOfLevelName.size(); ++i) {
    SetText(LstLevelNameText[i].Get(), Localize(LstTagOfLevelName[i]));
  }
}

void UI3DLevelChooseWaveVersion::OnStart() {
  if (!m_bChangeWaveToTrue) SetWave(false);
  for (const auto& lock : LstButtonLock) SetClickable(lock.Get(), false);
  if (auto* canvas = engine::FindComponent<Canvas3DSceneComponent>(engine::Inactive::Include)) canvas->CloseBtnDiary();
}

void UI3DLevelChooseWaveVersion::OnDisable() {
  if (auto* canvas = engine::FindComponent<Canvas3DSceneComponent>(engine::Inactive::Include)) {
    canvas->SaveDataFinishLoad();
  }
}

// A shown but unclickable button marks the selected level. OnBtnPlayClick finds the choice by this
// alone, so at most one shown button should be in that state.
void UI3DLevelChooseWaveVersion::SetLevelButton(int index, bool clickable) {
  SetClickable(At(LstButtonLevel, index), clickable);
  Colour(At(LstButtonText, index), clickable ? CrBtnInteract : CrBtnUninteract);
}

void UI3DLevelChooseWaveVersion::_processButtonState() {
  const PlayerSavingData* record = HubRecord(m_saveLoadCom.Get());
  if (!record) {
    engine::LogWarning("savedata not exist");
    return;
  }
  // With current level 2, locks 0 to 2 are hidden and the later ones shown, while level buttons 0
  // to 2 are shown and only 2 is unclickable, which selects it.
  const int current = record->CurrentLevelID;
  for (int i = 0; i < static_cast<int>(LstButtonLock.size()); ++i) {
    engine::Button* lock = LstButtonLock[i].Get();
    Show(lock, i > current);
    if (i > current) SetClickable(lock, false);
  }
  for (int i = 0; i < static_cast<int>(LstButtonLevel.size()); ++i) {
    Show(LstButtonLevel[i].Get(), i <= current);
    if (i <= current) SetLevelButton(i, i != current);
  }
  if (current >= 0 && current < static_cast<int>(LstButtonLevel.size())) {
    // The unlock narration is asked for only while the level's first log is unheard.
    _logicSelectLevel(current, !record->LevelFirstAudio);
  }
}

void UI3DLevelChooseWaveVersion::_logicSelectLevel(int nLevelID, bool bUnlockLevel) {
  const PlayerSavingData* record = HubRecord(m_saveLoadCom.Get());
  if (!record) return;
  _processAudioState();
  m_nCurrentSelectLevelID = nLevelID;
  if (ImgPictureOfScene && nLevelID >= 0 && nLevelID < static_cast<int>(LstOfSceneSprite.size())) {
    ImgPictureOfScene->sprite = LstOfSceneSprite[nLevelID];
  }
  // Play is offered at once when no narration is due: the level was not just finished, and either
  // its first log has been heard or this is no unlock.
  if ((record->LevelFirstAudio || !bUnlockLevel) && !record->JustFinished) {
    _processBtnPlayLevel(true);
    return;
  }
  Scene3DSoundComponent* player = Player();
  if (!player) return;
  // False just after a level whose closing log is still unheard. That log is played by the sound
  // component itself, so no unlock narration is requested over it.
  if (!record->JustFinished || record->LevelSecondAudio) {
    // The third level has no unlock narration.
    if (record->UnlockLevelID == 2) {
      _processBtnPlayLevel(true);
      return;
    }
    player->StartLevelSound(record->UnlockLevelID, true, false, true);
  }
  // Play stays hidden behind the tips until AudioPlayFinished brings it back.
  _processBtnPlayLevel(false);
  // The tips must know the level before the log reports its length, because SetPlaySoundDuration
  // divides that time among the level's tips.
  if (LoadingObject) LoadingObject->SetLevelID(nLevelID);
}

// Play and the loading tips take turns: one is shown exactly when the other is hidden.
void UI3DLevelChooseWaveVersion::_processBtnPlayLevel(bool shown) {
  Show(BtnPlayLevel.Get(), shown);
  SetClickable(BtnPlayLevel.Get(), shown);
  Show(LoadingObject.Get(), !shown);
}

bool UI3DLevelChooseWaveVersion::IsPlayShown() const { return BtnPlayLevel && BtnPlayLevel->object().IsActiveSelf(); }

void UI3DLevelChooseWaveVersion::_processAudioState() {
  const PlayerSavingData* record = HubRecord(m_saveLoadCom.Get());
  if (!record) return;
  const int current = record->CurrentLevelID;
  for (int k = 0; k < static_cast<int>(LstAudioButtons.size()); ++k) {
    engine::Button* button = LstAudioButtons[k].Get();
    if (!button) continue;
    auto* marker = button->Get<UILevelChooseAudioButton>();
    // Buttons come in pairs, first log and then second, so k = 5 is the second log of level 2.
    const int level = k / 2;
    const bool first_log = k % 2 == 0;
    if (level < current) {
      button->SetInteractable(true);
    } else if (level > current) {
      button->SetInteractable(false);
    } else if (first_log) {
      // The order matters: ActivateButton shows its image only while the button is not
      // interactable. An unheard log therefore switches the button off, activates the marker, and
      // only then switches the button on for clicking.
      button->SetInteractable(record->LevelFirstAudio);
      if (!record->LevelFirstAudio) {
        if (marker) marker->ActivateButton(true);
        button->SetInteractable(true);
      }
    } else if (current != record->UnlockLevelID) {
      button->SetInteractable(record->LevelSecondAudio);
      // The same order as above: with the second log unheard the button is off when the marker is
      // activated, and is switched on afterwards.
      if (record->LevelFirstAudio) {
        if (marker) marker->ActivateButton(true);
        button->SetInteractable(true);
      }
    } else {
      // While the current level is also the unlocked one, its second log's button keeps the state
      // and text colour it had.
      continue;
    }
    // Coloured last, from the state the button ended up in. The text is looked for on the button's
    // child with index 3.
    if (const engine::SceneObject* holder = button->object().Child(3)) {
      Colour(holder->Get<engine::Text>(), button->IsInteractable() ? FontColorWhite : FontColorGray);
    }
  }
}

void UI3DLevelChooseWaveVersion::LevelRoundBtnClick(int nIndex) {
  // Unlock and closing narrations hold the selection still; a replayed log does not.
  if (Scene3DSoundComponent* player = Player(); player && player->IsStillPlaying()) return;
  if (nIndex < 0 || nIndex >= static_cast<int>(LstButtonLevel.size())) return;
  // Making all buttons clickable first clears the old selection. Buttons of locked levels are
  // touched as well but stay hidden, since only _processButtonState shows them.
  for (int i = 0; i < static_cast<int>(LstButtonLevel.size()); ++i) SetLevelButton(i, true);
  SetLevelButton(nIndex, false);
  // Passing false offers Play straight away, unless the record still says that a level was just
  // finished.
  _logicSelectLevel(nIndex, false);
  if (LevelChooseAudioDesc) LevelChooseAudioDesc->SetLogInfo(nIndex, true);
}

void UI3DLevelChooseWaveVersion::OnAudioButtonClick(int number) {
  if (number < 0) return;
  // Undoes the pairing: number 4 asks for the first log of level 2 and number 5 for the second.
  // The first flag is true in both cases, because RefreshDescription reads both flags together as
  // a second log. The last false makes it a replay, which does not hold up the panel.
  if (Scene3DSoundComponent* player = Player()) player->StartLevelSound(number / 2, true, number % 2 == 1, false);
}

void UI3DLevelChooseWaveVersion::SetAudioDuration(float milliseconds) {
  // Both ends of the clock are shifted by one second. A log of 30000 ms runs from 1 to 31, which
  // still takes 30 s, and the bar starts at 1/31.
  m_fMaxAudioDuration = milliseconds / 1000 + 1;
  SetText(TextMaxTime.Get(), FormatLogTime(m_fMaxAudioDuration));
  m_bUpdateDuration = true;
  m_fCurAudioDuration = 1;
  if (LoadingObject) {
    LoadingObject->SetPlaySoundDuration(milliseconds);
    // A length of 0 gives 1 of 1, which would show a full bar; it is shown empty instead.
    const bool both_one = m_fCurAudioDuration == 1 && m_fMaxAudioDuration == 1;
    LoadingObject->SetAmount(both_one ? 0 : m_fCurAudioDuration / m_fMaxAudioDuration);
  }
}

void UI3DLevelChooseWaveVersion::OnStep() {
  if (m_bUpdateDuration) {
    m_fCurAudioDuration += engine::kPhysicsStep;
    // Clears the flag only; the text and bar below are still written once more, so the last values
    // shown are those of the end.
    if (m_fCurAudioDuration >= m_fMaxAudioDuration) m_bUpdateDuration = false;
    SetText(TextCurrentTime.Get(), FormatLogTime(m_fCurAudioDuration));
    if (LoadingObject && m_fMaxAudioDuration > 0) LoadingObject->SetAmount(m_fCurAudioDuration / m_fMaxAudioDuration);
  }
  if (m_bFadeoutBackgroundMusic) {
    // Play has been clicked: the time counts up to BackGroundMusicFadeout, and only then is the
    // scene entered. The flag falls first, so the scene is requested once.
    if (m_fBackgroundMusicFadeout <= BackGroundMusicFadeout) {
      m_fBackgroundMusicFadeout += engine::kPhysicsStep;
    } else {
      m_bFadeoutBackgroundMusic = false;
      if (auto* desk = engine::FindComponent<MainScene3DComponent>(engine::Inactive::Include)) {
        desk->ComputerZoomInToSceneIndex(m_nIndexOfGoingTo);
      }
    }
  }
}

void UI3DLevelChooseWaveVersion::RefreshDescription() {
  Scene3DSoundComponent* player = Player();
  if (!player) return;
  const Scene3DSoundComponent::ExtraInfo log = player->GetReplayAudioExtraInf();
  // The description list knows only first and not first, so a log with both flags set is looked up
  // as a second one.
  if (LevelChooseAudioDesc) LevelChooseAudioDesc->SetLogInfo(log.level, log.first && !log.second);
  // All markers go off before one goes on, so that a log replaced by another does not leave its
  // button animated.
  for (const auto& button : LstAudioButtons) {
    if (auto* marker = button ? button->Get<UILevelChooseAudioButton>() : nullptr) marker->SetButtonPlay(false);
  }
  // Both flags mark a second log, the first alone a first log; a closing log without the first flag marks none.
  if (!log.first) return;
  // The reverse of OnAudioButtonClick: level 2 with the second flag gives 2 * 2 + 1 = 5. A level
  // without a button gives null and marks nothing.
  engine::Button* playing = At(LstAudioButtons, log.level * 2 + (log.second ? 1 : 0));
  if (auto* marker = playing ? playing->Get<UILevelChooseAudioButton>() : nullptr) {
    marker->SetButtonPlay(true);
    // Remembered so that AudioPlayFinished can switch off this marker.
    m_btnActivate = marker;
  }
}

void UI3DLevelChooseWaveVersion::StartToPlayAudio() {
  SetWave(true);
  RefreshDescription();
}

void UI3DLevelChooseWaveVersion::AudioPlayFinished(bool /*first*/, bool /*second*/) {
  SetWave(false);
  if (m_btnActivate) m_btnActivate->ActivateButton(false);
  // Must come before _processButtonState, which may hide Play again when the record now calls for
  // the next narration. In reverse order Play would be open while that narration runs.
  _processBtnPlayLevel(true);
  _processButtonState();
}

void UI3DLevelChooseWaveVersion::OnBtnPlayClick() {
  int chosen = 0;
  // Looks for the selected level: the first button that is shown but not clickable. Its place in
  // the list is also its place in LstSceneMapper.
  while (chosen < static_cast<int>(LstButtonLevel.size())) {
    const engine::Button* button = LstButtonLevel[chosen].Get();
    if (button && button->object().IsActiveSelf() && !button->IsInteractable()) break;
    ++chosen;
  }
  if (chosen >= static_cast<int>(LstSceneMapper.size())) return;
  m_nIndexOfGoingTo = LstSceneMapper[chosen];
  // Starts the wait in OnStep, which enters the scene stored above; it runs whether or not there
  // is music to stop.
  m_bFadeoutBackgroundMusic = true;
  m_fBackgroundMusicFadeout = 0;
  if (auto* music = engine::FindComponent<BackgroundAwakeComponent>()) {
    music->StopBackground();
    // When music is being stopped, Play is made unclickable so that another click cannot set the
    // wait back to 0.
    SetClickable(BtnPlayLevel.Get(), false);
  }
}

void UI3DLevelChooseWaveVersion::OnCloseButtonClick() {
  object().SetActive(false);
  if (auto* desk = engine::FindComponent<MainScene3DComponent>(engine::Inactive::Include)) desk->StopAllFadeAndZoom();
  // Set after the fades and zooms are told to stop, so the desk is left with its normal view.
  if (engine::Camera* camera = engine::Camera::Main()) camera->field_of_view = FovOfCamera;
}

void UI3DLevelChooseWaveVersion::OnBtnClickEnterLevel() {
  EnterTypedLevel(*this, InputLevel.Get(), LstSceneMapper, m_nIndexOfGoingTo);
}

void UI3DLevelChooseWaveVersion::OnBtnFinishClick() {
  FinishTypedLevel(*this, InputLevel.Get(), LstSceneMapper, m_saveLoadCom.Get(), DiaryCom.Get());
}

// ---- the description

void UILevelChooseAudioDesc::Describe(engine::Type<UILevelChooseAudioDesc>& type) {
  type.Field("TextDescTitle", &UILevelChooseAudioDesc::TextDescTitle)
      .Field("TextDateTitle", &UILevelChooseAudioDesc::TextDateTitle)
      .Field("TextPeopleTitle", &UILevelChooseAudioDesc::TextPeopleTitle)
      .Field("TextLocationTitle", &UILevelChooseAudioDesc::TextLocationTitle)
      .Field("TagDescTitle", &UILevelChooseAudioDesc::TagDescTitle)
      .Field("TagDateTitle", &UILevelChooseAudioDesc::TagDateTitle)
      .Field("TagPeopleTitle", &UILevelChooseAudioDesc::TagPeopleTitle)
      .Field("TagLocationTitle", &UILevelChooseAudioDesc::TagLocationTitle)
      .Field("TextDateContext", &UILevelChooseAudioDesc::TextDateContext)
      .Field("TextPeopleContext", &UILevelChooseAudioDesc::TextPeopleContext)
      .Field("TextLocationContext", &UILevelChooseAudioDesc::TextLocationContext)
      .Field("LstAudioLogInfo", &UILevelChooseAudioDesc::LstAudioLogInfo);
}

void UILevelChooseAudioDesc::OnStart() {
  SetText(TextDescTitle.Get(), Localize(TagDescTitle));
  SetText(TextDateTitle.Get(), Localize(TagDateTitle));
  SetText(TextPeopleTitle.Get(), Localize(TagPeopleTitle));
  SetText(TextLocationTitle.Get(), Localize(TagLocationTitle));
}

void UILevelChooseAudioDesc::SetLogInfo(int level, bool firstLog) {
  for (const AudioLogInfo& info : LstAudioLogInfo) {
    // Both the level and the kind of log must match, and the first match is used. Without one, the
    // three texts keep what they showed before.
    if (info.LevelID != level || info.FirstLog != firstLog) continue;
    SetText(TextDateContext.Get(), Localize(info.TagLogDate));
    SetText(TextPeopleContext.Get(), Localize(info.TagLogPeople));
    SetText(TextLocationContext.Get(), Localize(info.TagLogLocation));
    return;
  }
}

// ---- the tips

void UILevelChooseLoadingComponent::Describe(engine::Type<UILevelChooseLoadingComponent>& type) {
  type.Field("BackgroundOfLoading", &UILevelChooseLoadingComponent::BackgroundOfLoading)
      .Field("ImageOfLoading", &UILevelChooseLoadingComponent::ImageOfLoading)
      .Field("TextOfLoadingTips", &UILevelChooseLoadingComponent::TextOfLoadingTips)
      .Field("TextOfLoadingTitle", &UILevelChooseLoadingComponent::TextOfLoadingTitle)
      .Field("TagOfLoadingTitle", &UILevelChooseLoadingComponent::TagOfLoadingTitle)
      .Field("LstLevelTipsInfo", &UILevelChooseLoadingComponent::LstLevelTipsInfo);
}

void UILevelChooseLoadingComponent::OnEnable() {
  // The background stays hidden until SetAmount brings the first progress, and the bar starts
  // empty.
  Show(BackgroundOfLoading.Get(), false);
  if (ImageOfLoading) ImageOfLoading->fill_amount = 0;
}

void UILevelChooseLoadingComponent::OnStart() { SetText(TextOfLoadingTitle.Get(), Localize(TagOfLoadingTitle)); }

void UILevelChooseLoadingComponent::SetLevelID(int level) {
  m_nLevelID = level;
  m_nCurrentLevelTipsIndex = 0;
  for (int i = 0; i < static_cast<int>(LstLevelTipsInfo.size()); ++i) {
    if (LstLevelTipsInfo[i].LevelID == level) {
      // Holds the entry's place in LstLevelTipsInfo, not the level's number; the other methods
      // check it against the list size before using it.
      m_TipsInfo = i;
      return;
    }
  }
}

// A place or index outside its list leaves the present tip standing.
void UILevelChooseLoadingComponent::ShowTip(int index) {
  if (m_TipsInfo < 0 || m_TipsInfo >= static_cast<int>(LstLevelTipsInfo.size())) return;
  const std::vector<std::string>& tips = LstLevelTipsInfo[m_TipsInfo].LstOfLevelTag;
  if (index >= 0 && index < static_cast<int>(tips.size())) SetText(TextOfLoadingTips.Get(), Localize(tips[index]));
}

void UILevelChooseLoadingComponent::SetPlaySoundDuration(float milliseconds) {
  // Needs a level chosen by SetLevelID and a real length; otherwise a running tip sequence is left
  // as it is.
  if (milliseconds <= 0 || m_TipsInfo < 0 || m_TipsInfo >= static_cast<int>(LstLevelTipsInfo.size())) return;
  const auto count = static_cast<float>(LstLevelTipsInfo[m_TipsInfo].LstOfLevelTag.size());
  // A level without tips would make the division below divide by zero.
  if (count == 0) return;
  m_fTotalPlayTime = milliseconds / 1000 + 1;
  ShowTip(0);
  m_nCurrentLevelTipsIndex = 1;
  // The time is shared out evenly. 29000 ms counts as 30 s, so three tips get 10 s each: the first
  // is shown at once, the others after 10 s and 20 s.
  m_fAverageRefreshTipDuration = m_fTotalPlayTime / count;
  m_fElapsed = 0;
  m_bUpdate = true;
}

void UILevelChooseLoadingComponent::OnStep() {
  if (!m_bUpdate || m_TipsInfo < 0 || m_TipsInfo >= static_cast<int>(LstLevelTipsInfo.size())) return;
  m_fElapsed += engine::kPhysicsStep;
  if (m_fElapsed >= m_fAverageRefreshTipDuration) {
    // Subtracting the share instead of starting from 0 carries the overshoot into the next tip, so
    // the changes do not drift behind the log.
    m_fElapsed -= m_fAverageRefreshTipDuration;
    ShowTip(m_nCurrentLevelTipsIndex);
    ++m_nCurrentLevelTipsIndex;
  }
  // The index names the next tip, so reaching the list size means the last one is showing. It
  // stays on screen and the counting ends.
  if (m_nCurrentLevelTipsIndex >= static_cast<int>(LstLevelTipsInfo[m_TipsInfo].LstOfLevelTag.size()))
    m_bUpdate = false;
}

void UILevelChooseLoadingComponent::SetAmount(float rate) {
  // OnEnable hides the background, so the first amount after that has to show it again.
  if (BackgroundOfLoading && !BackgroundOfLoading->IsActiveSelf()) BackgroundOfLoading->SetActive(true);
  if (ImageOfLoading) ImageOfLoading->fill_amount = rate;
}

// ---- an audio button

void UILevelChooseAudioButton::Describe(engine::Type<UILevelChooseAudioButton>& type) {
  type.Field("ActivateImage", &UILevelChooseAudioButton::ActivateImage)
      .Field("LeftAnimator", &UILevelChooseAudioButton::LeftAnimator)
      .Field("RightAnimator", &UILevelChooseAudioButton::RightAnimator);
}

void UILevelChooseAudioButton::OnStart() { m_btnCom = Get<engine::Button>(); }

void UILevelChooseAudioButton::SetButtonPlay(bool playing) {
  // Each animator is both shown and run, or hidden and stopped, so no frozen wave stays visible.
  for (engine::Animator* animator : {LeftAnimator.Get(), RightAnimator.Get()}) {
    Show(animator, playing);
    Run(animator, playing);
  }
}

void UILevelChooseAudioButton::ActivateButton(bool active) {
  SetButtonPlay(active);
  // The panel may call this before OnStart has filled m_btnCom, so the button is then looked up on
  // the spot.
  const engine::Button* button = m_btnCom ? m_btnCom.Get() : Get<engine::Button>();
  // The image depends on the button's state at this very moment; a caller that wants it shown must
  // switch the button off before the call and may switch it on afterwards.
  Show(ActivateImage.Get(), active && button && !button->IsInteractable());
}

// ---- the reduced choice

void UI3DLevelChooseComponent::Describe(engine::Type<UI3DLevelChooseComponent>& type) {
  type.Base<TypedLevelChoice>()
      .Method("OnBtnClickEnterLevel", &UI3DLevelChooseComponent::OnBtnClickEnterLevel)
      .Method("OnBtnFinishClick", &UI3DLevelChooseComponent::OnBtnFinishClick);
}

void UI3DLevelChooseComponent::OnBtnClickEnterLevel() {
  EnterTypedLevel(*this, InputLevel.Get(), LstSceneMapper, m_nIndexOfGoingTo);
}

void UI3DLevelChooseComponent::OnBtnFinishClick() {
  FinishTypedLevel(*this, InputLevel.Get(), LstSceneMapper, Keeper(), DiaryCom.Get());
}

}  // namespace game
