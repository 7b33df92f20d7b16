/*
 * Hands the hub's component and data types to an engine type registry through one function. The
 * types travel as template arguments of Add, so this code builds no component itself and keeps no
 * state. What a type offers by name is not written here: the room types, for example, list their
 * fields and methods in a static Describe. A type absent from these calls is not registered by
 * this function.
 */
#include "game/hub/register.h"

#include "engine/scene/type.h"
#include "game/hub/brain/brain_panels.h"
#include "game/hub/brain/common_list_view.h"
#include "game/hub/brain/key_words_system.h"
#include "game/hub/brain/unlock_key_word_behaviour.h"
#include "game/hub/desk/desk_components.h"
#include "game/hub/desk/evidence_group_component.h"
#include "game/hub/desk/mouse_select_zoom_in.h"
#include "game/hub/desk/scene_3d_sound_component.h"
#include "game/hub/desk/ui_3d_level_choose.h"
#include "game/hub/explore/car_mod_interaction.h"
#include "game/hub/explore/first_person_controller.h"
#include "game/hub/explore/interact_components.h"
#include "game/hub/explore/radar_canvas_controller.h"
#include "game/hub/room/ui_diary_component.h"
#include "game/hub/room/ui_evidence_wall.h"
#include "game/hub/room/ui_exp_room.h"
#include "game/hub/room/ui_level_choose_component.h"
#include "game/hub/save/capture_canvas.h"
#include "game/hub/save/game_save_and_load_component.h"
#include "game/hub/save/ui_level_transition_component.h"
#include "game/hub/signal/signal_collector_component.h"
#include "game/hub/signal/signal_monitor_component.h"

namespace game {

// The registry belongs to the caller and is filled in place. Nothing is returned, so the caller
// gets no sign of what went in.
void RegisterHubTypes(engine::TypeRegistry& types) {
  types.Add<GameSaveAndLoadComponent, UILevelTransitionComponent, CaptureCanvas, CanvasScreenShot>();
  // UILevelChooseComponent derives from TypedLevelChoice, which has no entry in these calls; its
  // Describe names that base through Base instead. A new room component follows the same pattern
  // as the others: a static Describe in its class and an entry here.
  types.Add<UIExpRoom, UIComputerDetailComponent, UIDeskComponent, UIDiaryComponent, UIEvidenceWall,
            UIEvidenceWallLayout, UIEvidenceDetail, UIEvidenceWallMiniForm, UILevelChooseComponent, UILanguageComponent,
            ImageFillTwoSide>();
  types.Add<EvidenceGroupComponent, EvidencePartComponent, EvidenceSubPartComponent, EvidenceDetail3D>();
  types.Add<CameraTargetPos, MouseSelectZoomIn, MouseSelectComponent, MainScene3DComponent, BookController,
            DiaryBookPage, DeskPanelRightClick, Canvas3DSceneComponent>();
  types.Add<Scene3DSoundComponent, MovableSpeakComponent, UI3DLevelChooseWaveVersion, UILevelChooseAudioDesc,
            UILevelChooseLoadingComponent, UILevelChooseAudioButton, UI3DLevelChooseComponent>();
  types.Add<KeyWordData, LevelMemoryPieceData, AudioMemoryPieceData, InteractItemData, KeyWordsSystem,
            UnLockKeyWordBehaviour>();
  types.Add<CommonListView, KeyWordItem, KeyWordLine, KeyWordsUIController, AudioMemoryPieceUIController,
            LevelMemoryPieceUIController, AMPListItem, LMPListItem, AudioTimelinePanel, LevelTimelinePanel,
            BrainSystemUIController>();
  types.Add<FirstPersonController, PlayerRaycastComponent, InteractObjectComponent, InteractUIObjectComponent,
            InteractObjectNotifyComponent, PlayerInRoom, ScreenShotLoader, PlayerRecoverComponent, CarModInteraction,
            CarTrunkRotate>();
  types.Add<RadarCanvasController, RadarCanvasFloatingWordTrigger, FloatingWordsComponentMgr, FloatingWordsComponent,
            RadarMonitorComponent>();
  types.Add<SignalCollectorComponent, SignalMonitorComponent, SignalTriggerAnimation, SignalPlayerComponent,
            MovableTimeLine, MovableRoomSoundComponent, MovableRoomPlane, SoundRoomComponent,
            SignalCollectorController>();
}

}  // namespace game
