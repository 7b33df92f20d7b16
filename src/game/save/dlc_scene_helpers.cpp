/*
 * Holds two small scene components for the DLC levels. One decides once, at start, from the live
 * save record whether the special objects show; the other stops any movie on waking, then waits to
 * be armed and counts frame time until it presses Play through UIRoot.
 */
#include "game/save/dlc_scene_helpers.h"

#include "game/framework/game_mgr.h"
#include "game/framework/global_manager.h"
#include "game/save/game_save_manager.h"
#include "game/scenes/video/game_video_manager.h"
#include "game/screens/ui_root.h"

namespace game {

void DlcRoomSpecial::Describe(engine::Type<DlcRoomSpecial>& type) {
  type.Field("SpecialSquare", &DlcRoomSpecial::SpecialSquare).Field("CoverDlc", &DlcRoomSpecial::CoverDlc);
}

void DlcRoomSpecial::OnStart() {
  const GameMgr* level = GameMgr::GetInstance();
  const KestrumGameSaveData* record = LiveSaveData();
  // A missing manager or record counts as not special, so both objects are then hidden instead of
  // being left as the scene has them.
  const bool special = IsPlayingFreeDlc() && level && level->CurrentLevelID == 0 && record &&
                       !record->DLCTotalInfoIns.FreeDlc_PlayForceTimeLine;
  if (CoverDlc) engine::SetActive(CoverDlc.Get(), special);
  if (SpecialSquare) engine::SetActive(SpecialSquare.Get(), special);
}

void DlcSceneAutoStart::Describe(engine::Type<DlcSceneAutoStart>& type) {
  type.Field("TimeToPlayTimeLine", &DlcSceneAutoStart::TimeToPlayTimeLine)
      .Field("VecPostionPlayer", &DlcSceneAutoStart::VecPostionPlayer)
      .Method("PlayerMoveToPos", &DlcSceneAutoStart::PlayerMoveToPos);
}

void DlcSceneAutoStart::OnWake() {
  if (GameVideoManager* videos = GameVideoManager::Instance()) videos->StopMoviePlayer();
}

void DlcSceneAutoStart::OnFrame() {
  // m_bClick stays set after the press, so arming it again does nothing. Time before arming is not
  // counted.
  if (!m_bTimeToPlayTimeline || m_bClick) return;
  m_fCurrentTime += engine::DeltaTime();
  if (m_fCurrentTime < TimeToPlayTimeLine) return;
  m_bTimeToPlayTimeline = false;
  m_bClick = true;
  if (UIRoot* root = UIRoot::GetInstance()) root->ClickPlayNoBtnSound();
}

}  // namespace game
