/*
 * Lays out the level choice as one main component that refers to helpers for the log description,
 * the loading tips and the audio button last activated. Clicks reach the main component as plain
 * integers or without arguments, so what is selected has to live in its fields between calls.
 * Descriptions and tips are tables whose entries carry their own LevelID, which is what ties them
 * to a level rather than their position. Each type has a static Describe that takes the engine's
 * type record for it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_id.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "game/hub/typed_level_choice.h"

namespace engine {
// Forward declarations are enough here because these types appear only inside Ref. A source file
// that calls their methods needs the full headers.
class Animator;
class Button;
class Image;
class Text;
class TextField;
}  // namespace engine

namespace game {

class GameSaveAndLoadComponent;
class Scene3DSoundComponent;
class UIDiaryComponent;
// Defined further down in this header, but named here first because the main class holds
// references to them.
class UILevelChooseAudioButton;
class UILevelChooseAudioDesc;
class UILevelChooseLoadingComponent;

/// The description of one audio log.
struct AudioLogInfo {
  static void Describe(engine::Type<AudioLogInfo>& type);

  int LevelID = 0;
  // LevelID alone does not single out an entry, since a level has two logs. This flag tells them
  // apart and matches the second argument of SetLogInfo.
  bool FirstLog = true;
  std::string TagLogDate, TagLogPeople, TagLogLocation;
};

/// The tips shown in turn while a level's log plays.
struct LevelTipsInfo {
  static void Describe(engine::Type<LevelTipsInfo>& type);

  int LevelID = 0;
  std::vector<std::string> LstOfLevelTag;
};

/// The desk computer's level choice: a button per level reached, two audio logs per level, and a play button that
/// leads into the chosen level. Audio button 2n is level n's first log, 2n+1 its second.
class UI3DLevelChooseWaveVersion final : public engine::Component {
 public:
  static void Describe(engine::Type<UI3DLevelChooseWaveVersion>& type);

  void LevelRoundBtnClick(int nIndex);
  // Example for the numbering above: button 5 is 2*2+1, so it stands for level 2's second log,
  // while button 4 stands for its first.
  void OnAudioButtonClick(int number);
  void OnBtnPlayClick();
  void OnCloseButtonClick();
  void OnBtnClickEnterLevel();
  void OnBtnFinishClick();
  void SetAudioDuration(float milliseconds);
  void StartToPlayAudio();
  // Takes two flags where AudioLogInfo has one, so a caller can also report both logs or neither.
  void AudioPlayFinished(bool first, bool second);
  bool IsPlayShown() const;

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnStep() override;

  engine::Ref<engine::TextField> InputLevel;
  engine::Ref<UIDiaryComponent> DiaryCom;
  std::vector<int> LstSceneMapper;
  engine::Ref<engine::Animator> AnimatorWave;
  // Nothing in these types ties the lengths of the button and text lists together. An index that
  // is valid in one list has to be checked against another before use there.
  std::vector<engine::Ref<engine::Button>> LstButtonLevel;
  std::vector<engine::Ref<engine::Button>> LstButtonLock;
  std::vector<engine::Ref<engine::Text>> LstButtonText;
  std::vector<engine::Ref<engine::Text>> LstLevelNameText;
  std::vector<std::string> LstTagOfLevelName;
  engine::Ref<engine::Button> BtnPlayLevel;
  // The two button colors differ in the first three channels, 1 against 0.6. The fourth stays at 1
  // in both.
  engine::Color CrBtnInteract{1, 1, 1, 1}, CrBtnUninteract{0.6f, 0.6f, 0.6f, 1};
  engine::Color FontColorGray{0.5f, 0.5f, 0.5f, 1}, FontColorWhite{1, 1, 1, 1};
  std::vector<engine::Ref<engine::Button>> LstAudioButtons;
  engine::Ref<engine::Image> ImgPictureOfScene;
  std::vector<engine::Ref<engine::Texture>> LstOfSceneSprite;
  float FovOfCamera = 60;
  engine::Ref<engine::Text> TextCurrentTime, TextMaxTime;
  float BackGroundMusicFadeout = 1;
  engine::Ref<UILevelChooseLoadingComponent> LoadingObject;
  engine::Ref<UILevelChooseAudioDesc> LevelChooseAudioDesc;

  engine::Ref<GameSaveAndLoadComponent> m_saveLoadCom;
  int m_nIndexOfGoingTo = 0;
  bool m_bChangeWaveToTrue = false;
  engine::Ref<Scene3DSoundComponent> m_Scene3DSound;
  int m_nCurrentSelectLevelID = 0;
  float m_fMaxAudioDuration = 0, m_fCurAudioDuration = 0;
  bool m_bUpdateDuration = false;
  float m_fStartAudioTime = 0;
  // Easily confused with BackGroundMusicFadeout above, which starts at 1 and has no prefix. This
  // one starts at 0 and is a separate value.
  float m_fBackgroundMusicFadeout = 0;
  bool m_bFadeoutBackgroundMusic = false;
  // Holds a single button, so activating another one means dealing with the old reference before
  // it is overwritten.
  engine::Ref<UILevelChooseAudioButton> m_btnActivate;

 private:
  Scene3DSoundComponent* Player();
  void _processButtonState();
  void _logicSelectLevel(int nLevelID, bool bUnlockLevel);
  void _processBtnPlayLevel(bool shown);
  void _processAudioState();
  void SetWave(bool running);
  void RefreshDescription();
  void SetLevelButton(int index, bool clickable);
};

/// The description of the selected log.
class UILevelChooseAudioDesc final : public engine::Component {
 public:
  static void Describe(engine::Type<UILevelChooseAudioDesc>& type);
  void SetLogInfo(int level, bool firstLog);
  void OnStart() override;

  engine::Ref<engine::Text> TextDescTitle, TextDateTitle, TextPeopleTitle, TextLocationTitle;
  std::string TagDescTitle, TagDateTitle, TagPeopleTitle, TagLocationTitle;
  engine::Ref<engine::Text> TextDateContext, TextPeopleContext, TextLocationContext;
  std::vector<AudioLogInfo> LstAudioLogInfo;
};

/// The tips and fill bar shown while a log plays.
class UILevelChooseLoadingComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<UILevelChooseLoadingComponent>& type);

  void SetLevelID(int level);
  // Takes milliseconds, the same unit as SetAudioDuration on the main component.
  void SetPlaySoundDuration(float milliseconds);
  void SetAmount(float rate);

  void OnEnable() override;
  void OnStart() override;
  void OnStep() override;

  engine::Ref<engine::SceneObject> BackgroundOfLoading;
  engine::Ref<engine::Image> ImageOfLoading;
  engine::Ref<engine::Text> TextOfLoadingTips, TextOfLoadingTitle;
  std::string TagOfLoadingTitle;
  std::vector<LevelTipsInfo> LstLevelTipsInfo;

  int m_nLevelID = 0;
  float m_fTotalPlayTime = 0;
  float m_fAverageRefreshTipDuration = 0;
  int m_nCurrentLevelTipsIndex = 0;
  /// The place of the level's entry in LstLevelTipsInfo, or -1.
  int m_TipsInfo = -1;
  // Starts false, so a freshly created component is not marked as updating.
  bool m_bUpdate = false;

 private:
  void ShowTip(int index);
  float m_fElapsed = 0;
};

/// Beside an audio-log button: its marker and play animation.
class UILevelChooseAudioButton final : public engine::Component {
 public:
  static void Describe(engine::Type<UILevelChooseAudioButton>& type);
  // The marker and the play animation have separate setters, so a button can be marked as active
  // without being animated as playing.
  void ActivateButton(bool active);
  void SetButtonPlay(bool playing);
  void OnStart() override;

  engine::Ref<engine::Image> ActivateImage;
  engine::Ref<engine::Animator> LeftAnimator, RightAnimator;
  engine::Ref<engine::Button> m_btnCom;
};

/// A reduced level choice that takes a typed level number.
class UI3DLevelChooseComponent final : public TypedLevelChoice {
 public:
  static void Describe(engine::Type<UI3DLevelChooseComponent>& type);
  void OnBtnClickEnterLevel();
  void OnBtnFinishClick();

  // Independent of the field with the same name in UI3DLevelChooseWaveVersion; setting one leaves
  // the other alone.
  int m_nIndexOfGoingTo = 0;
};

}  // namespace game
