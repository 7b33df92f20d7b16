/*
 * Moves one carousel poster between left, middle and right by setting four animator bools. The
 * Pause methods put it in a place outright and the two move methods shift it by one;
 * m_curPosterState records the place it is meant to have, which the animation reaches later.
 * OnFrame watches for the end of a clip and then sets the bools that hold the result. Separately,
 * a routine begun in OnStart puts the picture in once the animator is ready.
 */
#include "game/frontend/dlc/ui_main_menu_dlc_poster_element.h"

#include "engine/animation/animator.h"
#include "engine/render/texture.h"
#include "engine/scene/run_wide.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"

namespace game {

using PosterState = UIMainMenuDlcPosterElement::DLCPosterState;

void UIMainMenuDlcPosterElement::Describe(engine::Type<UIMainMenuDlcPosterElement>& type) {
  type.Field("booPlay", &UIMainMenuDlcPosterElement::booPlay)
      .Field("booPlayIn", &UIMainMenuDlcPosterElement::booPlayIn)
      .Field("booPlayMiddle", &UIMainMenuDlcPosterElement::booPlayMiddle)
      .Field("booPlayReverse", &UIMainMenuDlcPosterElement::booPlayReverse)
      .Field("NameOfAnimationNone", &UIMainMenuDlcPosterElement::NameOfAnimationNone)
      .Field("NameOfAnimationRightIdle", &UIMainMenuDlcPosterElement::NameOfAnimationRightIdle)
      .Field("NameOfAnimationMiddle", &UIMainMenuDlcPosterElement::NameOfAnimationMiddle)
      .Field("NameOfAnimationLeftIdle", &UIMainMenuDlcPosterElement::NameOfAnimationLeftIdle)
      .Field("NameOfPlayIn", &UIMainMenuDlcPosterElement::NameOfPlayIn)
      .Field("NameOfPlayOut", &UIMainMenuDlcPosterElement::NameOfPlayOut)
      .Field("NameOfReversePlayIn", &UIMainMenuDlcPosterElement::NameOfReversePlayIn)
      .Field("NameOfReversePlayOut", &UIMainMenuDlcPosterElement::NameOfReversePlayOut)
      .Field("ParamImg_play", &UIMainMenuDlcPosterElement::ParamImg_play)
      .Field("ParamImg_in", &UIMainMenuDlcPosterElement::ParamImg_in)
      .Field("ParamImg_middle", &UIMainMenuDlcPosterElement::ParamImg_middle)
      .Field("ParamImg_reverse", &UIMainMenuDlcPosterElement::ParamImg_reverse)
      .Field("sprite", &UIMainMenuDlcPosterElement::sprite)
      .Field("mask", &UIMainMenuDlcPosterElement::mask)
      .Field("m_bDebugTest", &UIMainMenuDlcPosterElement::m_bDebugTest)
      .Method("PlayElementPauseMiddle", &UIMainMenuDlcPosterElement::PlayElementPauseMiddle)
      .Method("PlayElementPauseLeft", &UIMainMenuDlcPosterElement::PlayElementPauseLeft)
      .Method("PlayElementPauseRight", &UIMainMenuDlcPosterElement::PlayElementPauseRight)
      .Method("PlayElementNone", &UIMainMenuDlcPosterElement::PlayElementNone)
      .Method("PosterMoveLeft", &UIMainMenuDlcPosterElement::PosterMoveLeft)
      .Method("PosterMoveRight", &UIMainMenuDlcPosterElement::PosterMoveRight)
      .Method("CreateMaskImage", &UIMainMenuDlcPosterElement::CreateMaskImage);
}

// The public play and move methods call this first, because OnStart does not look the components
// up. m_bInit is set even when one is missing, so the lookup is not repeated and users of the
// pointers must check for null.
void UIMainMenuDlcPosterElement::FirstUse() {
  if (m_bInit) return;
  m_animator = Get<engine::Animator>();
  m_imgPoster = Get<engine::Image>();
  m_bInit = true;
}

// Writes the four bools as one set, so that none is left over from an earlier move.
void UIMainMenuDlcPosterElement::SetParams(bool play, bool in, bool middle, bool reverse) {
  if (m_animator) {
    m_animator->SetBool(ParamImg_play, play);
    m_animator->SetBool(ParamImg_in, in);
    m_animator->SetBool(ParamImg_middle, middle);
    m_animator->SetBool(ParamImg_reverse, reverse);
  }
  // Each call raises this flag, which makes OnFrame watch the clip. Code that wants the poster to
  // rest must lower it after the call, not before.
  m_bAnimationPlaying = true;
}

// Records the place and makes the poster visible, but leaves the bools to the caller.
void UIMainMenuDlcPosterElement::Show(PosterState state) {
  m_curPosterState = state;
  if (m_imgPoster) m_imgPoster->SetEnabled(true);
  if (m_animator) m_animator->SetEnabled(true);
}

void UIMainMenuDlcPosterElement::PlayElementPauseMiddle() {
  FirstUse();
  Show(PosterState::PosterState_Pause_Middle);
  SetParams(false, false, true, false);
  // The moves that end in the middle also make the poster the last of its siblings.
  object().SetAsLastSibling();
}

void UIMainMenuDlcPosterElement::PlayElementPauseLeft() {
  FirstUse();
  Show(PosterState::PosterState_Pause_LeftIdle);
  // These are the bools that PosterMoveLeft uses to send a middle poster out to the left.
  SetParams(true, false, false, false);
}

void UIMainMenuDlcPosterElement::PlayElementPauseRight() {
  FirstUse();
  // No bools are written and m_bAnimationPlaying is not raised, so the animator stays in whatever
  // state it is in.
  Show(PosterState::PosterState_Pause_RightIdle);
}

// With PosterState_None neither move method does anything until one of the Pause methods gives the
// poster a place again.
void UIMainMenuDlcPosterElement::PlayElementNone() {
  FirstUse();
  m_curPosterState = PosterState::PosterState_None;
  if (m_animator) m_animator->SetEnabled(true);
  SetParams(false, false, true, false);
}

// One step to the left: right becomes middle, middle becomes left, and a poster already on the
// left stays. With two sets and the first on show, the places go from middle and right to left and
// middle.
void UIMainMenuDlcPosterElement::PosterMoveLeft() {
  FirstUse();
  if (m_curPosterState == PosterState::PosterState_Pause_RightIdle) {
    m_curPosterState = PosterState::PosterState_Pause_Middle;
    SetParams(true, true, false, false);
    object().SetAsLastSibling();
  } else if (m_curPosterState == PosterState::PosterState_Pause_Middle) {
    m_curPosterState = PosterState::PosterState_Pause_LeftIdle;
    SetParams(true, false, false, false);
  }
}

// The mirror of PosterMoveLeft. The reverse bool is set in both branches and tells the animator to
// run the move backwards.
void UIMainMenuDlcPosterElement::PosterMoveRight() {
  FirstUse();
  if (m_curPosterState == PosterState::PosterState_Pause_LeftIdle) {
    m_curPosterState = PosterState::PosterState_Pause_Middle;
    SetParams(true, false, false, true);
    object().SetAsLastSibling();
  } else if (m_curPosterState == PosterState::PosterState_Pause_Middle) {
    m_curPosterState = PosterState::PosterState_Pause_RightIdle;
    SetParams(true, true, false, true);
  }
}

void UIMainMenuDlcPosterElement::OnFrame() {
  // Setting m_bDebugTest applies the four booPlay fields once; it is lowered at once so that they
  // are not written again each frame.
  if (m_bDebugTest) {
    m_bDebugTest = false;
    SetParams(booPlay, booPlayIn, booPlayMiddle, booPlayReverse);
  }
  // A normalized time over 1 means the clip has run through once. During a transition the state is
  // not settled yet, so the check waits for a later frame.
  if (m_bAnimationPlaying && m_animator && m_animator->NormalizedTime() > 1 && !m_animator->IsInTransition()) {
    const std::string state = m_animator->StateName();
    if (state == NameOfAnimationRightIdle) {
      // The animator can stand in right idle while the poster belongs elsewhere: a left one gets
      // the play bool, others the middle bool. The flag stays raised here, so the watch goes on
      // until a later state ends it.
      const bool left = m_curPosterState == PosterState::PosterState_Pause_LeftIdle;
      SetParams(left, false, !left, false);
    } else if (state == NameOfPlayIn || state == NameOfReversePlayOut) {
      SetParams(false, false, true, false);
      // This has to follow SetParams, which has just raised the flag again.
      m_bAnimationPlaying = false;
    } else if (state == NameOfReversePlayIn) {
      SetParams(false, false, false, false);
      m_bAnimationPlaying = false;
    }
  }
  // Copied each frame so that the mask follows a fade or tint that the animation gives the poster.
  if (mask && m_imgPoster) mask->color = m_imgPoster->color;
}

void UIMainMenuDlcPosterElement::OnStart() { StartRoutine(ShowPicture(), "ShowPicture"); }

engine::Routine UIMainMenuDlcPosterElement::ShowPicture() {
  co_await engine::EndOfFrame();
  float waited = 0;
  // Waits for the animator, but no longer than kAnimatorGuardSeconds. No animator counts as ready.
  // kPictureDelay is added only in the ready case; after a timeout the picture goes in at once.
  while (waited < kAnimatorGuardSeconds) {
    if (!m_animator || m_animator->IsReady()) {
      co_await engine::Seconds(kPictureDelay);
      break;
    }
    co_await engine::NextFrame();
    waited += engine::Time().delta;
  }
  // The sprite is read only now, so one assigned by the carousel after it created the poster is
  // picked up.
  if (m_imgPoster) m_imgPoster->sprite = sprite;
  if (mask) mask->sprite = sprite;
}

// Adds a child Image of the poster's own size, or of size zero when the poster has no Frame. It
// gets no picture here: ShowPicture supplies that and OnFrame the colour, so the mask must exist
// before that routine ends.
void UIMainMenuDlcPosterElement::CreateMaskImage() {
  engine::SceneObject& child = engine::CreateObject("FreeDLCMaskImage", &object());
  auto& frame = child.GetOrAdd<engine::Frame>();
  frame.SetAnchoredPosition({0, 0});
  child.SetLocalRotation(engine::kNoRotation);
  child.SetLocalScale(engine::Vec3(1));
  const auto* own = Get<engine::Frame>();
  frame.SetSize(own ? own->Size() : engine::Vec2(0));
  mask = &child.Add<engine::Image>();
}

}  // namespace game
