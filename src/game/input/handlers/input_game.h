#pragma once

#include "game/input/handlers/input_module.h"

namespace engine {
class Slider;
class Texture;
}  // namespace engine

namespace game {

class Actor;
class InteractDragController;
class NamePanelController;
class PlayerMove;

/// The level screen while no panel is open: walking, the transport, comments, volume and naming.
class Input_Game final : public InputModule {
 public:
  /// Values of `endscene`.
  static constexpr int kOrdinaryLevel = 0;
  static constexpr int kFirstEnding = 1;
  static constexpr int kLaterEnding = 2;

  void OnPush() override;
  /// Picks the actor for naming.
  void ClickActor(Actor* actor);

  Entry play_btn, pause_btn, resume_btn, restart_btn, fast_forward_btn, fast_backward_btn, bullet_toggle_btn;
  Entry bullet_setting_panel, answer_panel, scanbar, answer_btn;
  engine::Ref<PlayerMove> player_move;
  engine::Ref<engine::Slider> volume_progress;
  /// What the menu key does.
  engine::Callback<> on_option;
  engine::Ref<NamePanelController> name_panel_controller;
  int endscene = kOrdinaryLevel;
  /// The actor that the action button would pick, and whether actors may be offered for that.
  engine::Ref<Actor> action_actor;
  bool update_actors = true;

 private:
  void ReadDevice() override;
  std::vector<engine::Ref<InteractDragController>> Flags() const;
  bool IsCommenting() const { return engine::IsActive(bullet_setting_panel); }
  bool OpensMenu();
  void Walk();
  void ReadFirstEnding();
  void ReadTransport();
  void ReadCommentPanel();
  void ReadFastMoves();
  void ReadVolume();
  void ReadNamePad();
  void MoveAmongFlags(int count);
  void ActOnFlag(InteractDragController& flag);

  bool relays_added_ = false;
  bool fast_moved_ = false;
  Entries comment_entries_;
  int comment_index_ = 0;
  engine::Ref<Actor> naming_actor_, last_clicked_actor_;
  int name_index_ = -1;
  Entry hovered_flag_;
  engine::Ref<engine::Texture> action_picture_;
};

}  // namespace game
