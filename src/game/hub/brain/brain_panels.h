#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "game/hub/brain/common_list_view.h"

namespace engine {
class Director;
class Frame;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class FirstPersonController;
class InteractObjectComponent;
class OneTimeline;
class RadarCanvasFloatingWordTrigger;
class SoundRoomComponent;
class UIEvent;

enum AudioPlayState {
  AudioPlayState_Ready = 0,
  AudioPlayState_Play = 1,
  AudioPlayState_Pause = 2,
  AudioPlayState_Ending = 3
};

/// One keyword point of the keyword panel.
class KeyWordItem final : public engine::Component {
 public:
  static void Describe(engine::Type<KeyWordItem>& type);

  void RefreshDisplay();
  void FloatingCompletedCallBack();
  /// Whether the keyword's word floats on the radar canvas now.
  bool IsBindKeyWordFloating() const;
  bool IsShown() const;

  void OnEnable() override { RefreshDisplay(); }
  void OnFrame() override;

  int KeyWordID = 0;
  bool Activated = false;
  bool IsActivating = false;
  engine::Ref<engine::SceneObject> MPFlyTemplate;
  engine::Ref<engine::SceneObject> DestAMPTrans;
  engine::Ref<engine::Image> BGImage;
  engine::Ref<engine::Text> NameText;
  bool Inited = false;
  bool StartFly = false;
  float CurrentFlyTime = 0;
  float TotalFlyTime = 3;
  engine::Ref<RadarCanvasFloatingWordTrigger> FloatingWordsComponet;
  engine::Vec3 MPFlyDestinationPos{0};
  engine::Ref<engine::SceneObject> MPFlyTrans;
  /// Runs once when the icon's flight ends.
  engine::Callback<> MPFlyFinishCallBack;

 private:
  void Initialise();
  void SetShown(bool shown);
  void FlyFinished();
};

/// A line between two keyword points, shown once both are unlocked.
class KeyWordLine final : public engine::Component {
 public:
  static void Describe(engine::Type<KeyWordLine>& type);
  void RefreshDisplay();
  void RefreshActivaty() {}
  void OnEnable() override { RefreshDisplay(); }

  int StartKeyWordID = 0;
  int EndKeyWordID = 0;
  engine::Ref<engine::Image> LineImage;
  bool Inited = false;
};

/// The keyword panel.
class KeyWordsUIController final : public engine::Component {
 public:
  static void Describe(engine::Type<KeyWordsUIController>& type);
  void RefreshKeyWord();
  void OnStart() override;

  std::vector<engine::Ref<KeyWordItem>> KWPointList;
  std::vector<engine::Ref<KeyWordLine>> KWLineList;
  bool Inited = false;
};

/// A list of the unlocked memory pieces of one kind, filled through its list view.
class MemoryPieceListController : public engine::Component {
 public:
  static void Describe(engine::Type<MemoryPieceListController>& type);

  void OnStart() override;
  void OnFrame() override;

  engine::Ref<engine::SceneObject> listItem;
  engine::Ref<CommonListView> scrollList;
  bool updateFlag = true;
  std::shared_ptr<std::vector<MemoryPiece>> dataList = std::make_shared<std::vector<MemoryPiece>>();
  std::unique_ptr<ListAdapter> listAdapter;

 protected:
  /// Takes the unlocked pieces of the system's list.
  template <class Piece>
  void Refresh(const std::vector<Piece>& pieces);
  /// The row at the index becomes selected, the others not; false without a content root.
  template <class Step>
  bool WalkRows(int index, Step at_row);
};

class AudioMemoryPieceUIController final : public MemoryPieceListController {
 public:
  static void Describe(engine::Type<AudioMemoryPieceUIController>& type);
  void RefresshAudioMemory();
  void AddAudioMemory() {}
  void OnAMPItemClick(const UIEvent& event);
  void OnEnable() override;
  void OnDisable() override;
};

class LevelMemoryPieceUIController final : public MemoryPieceListController {
 public:
  static void Describe(engine::Type<LevelMemoryPieceUIController>& type);
  void RefresshLevelMemory();
  void OnLMPItemClick(const UIEvent& event);
  void OnEnable() override;
  void OnDisable() override;
};

/// A row of a memory list. A left click raises its list's click event with the row's index. The row takes the press
/// itself, so that a click counts only when it was pressed on the row.
class MemoryListItem : public ListItem,
                       public engine::HoverHandler,
                       public engine::PressHandler,
                       public engine::ClickHandler {
 public:
  static void Describe(engine::Type<MemoryListItem>& type);

  void setContent(const std::string& data) override;
  void OnFrame() override;
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnPointerClick(const engine::PointerEvent& event) override;

  engine::Ref<engine::Text> contentText;
  engine::Ref<engine::Image> BGImage;
  std::string contentStr;
  bool needUpdate = false;
  engine::Ref<engine::Texture> NormalImage, SelectedImage;

 protected:
  virtual const char* ClickEvent() const = 0;
};

class AMPListItem final : public MemoryListItem {
 public:
  static void Describe(engine::Type<AMPListItem>& type);

 private:
  const char* ClickEvent() const override;
};

class LMPListItem final : public MemoryListItem {
 public:
  static void Describe(engine::Type<LMPListItem>& type);

 private:
  const char* ClickEvent() const override;
};

/// Replays the story timeline of a chosen audio memory.
class AudioTimelinePanel final : public engine::Component {
 public:
  static void Describe(engine::Type<AudioTimelinePanel>& type);

  void SetCurrentTimelineAsset(const std::string& name);
  void OnClickPlay();
  void OnClickPause();
  void OnClickResume();
  void OnClickRestart();

  void OnStart() override { Initialise(); }
  void OnFrame() override;

  engine::Ref<engine::SceneObject> VoicePointTemplate;
  engine::Ref<engine::SceneObject> UIGroundTransform;
  engine::Ref<engine::Frame> UIRectTrans;
  engine::Ref<engine::Slider> TimeProgress;
  engine::Ref<engine::Text> TimeText, TotalTimeText;
  double CurrentTime = 0;
  double TotalTime = 0;
  engine::Ref<engine::Director> director;
  engine::Ref<OneTimeline> CurrentTimeline;
  engine::Ref<engine::SceneObject> PlayBtnGo, PauseBtnGo, ResumeBtnGo;
  AudioPlayState CurrentPlayState = AudioPlayState_Ready;
  std::vector<engine::Ref<InteractObjectComponent>> m_lstInteractObject;
  engine::Ref<SoundRoomComponent> m_SoundRoom;
  std::vector<engine::Ref<engine::SceneObject>> m_lstVoicePoint;
  float m_fGroundWidth = 0, m_fUIWidth = 0, m_fRate = 0;
  bool Inited = false;

 private:
  void Initialise();
  void ShowPlayButton(std::string finished = {});
  void SetProgress(float value);
};

/// The host of the brain panels; Escape closes them.
class BrainSystemUIController final : public engine::Component {
 public:
  static void Describe(engine::Type<BrainSystemUIController>& type);

  void OnClose();
  void ChangeCursorOpen();

  void OnStart() override;
  void OnEnable() override;
  void OnFrame() override;

  engine::Ref<engine::SceneObject> UIRootGo;
  engine::Ref<FirstPersonController> PlayerFPSPerson;
};

/// Shown and hidden by the keyword system; nothing of its own.
class LevelTimelinePanel final : public engine::Component {
 public:
  static void Describe(engine::Type<LevelTimelinePanel>& type);
};

}  // namespace game
