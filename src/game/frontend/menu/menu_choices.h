#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace game {

/// What a menu slot offers.
enum class MenuEntry { Continue, Resume, NewGame, SelectLevel, DLC, Option, BackToStartMenu };

/// What the button set of a menu depends on.
struct MenuSituation {
  bool start_menu = true;
  bool played = false;
  bool finished = false;
  bool open_level_choose = false;
  bool mainland = false;
};

/// The filled slots of a menu, in order; an entry that is absent takes no slot.
std::vector<MenuEntry> MenuButtonSet(const MenuSituation& situation);

/// The saved progress that decides where Continue leads.
struct ContinueSituation {
  int level = 0;
  bool front_finished = false;
  bool level_finished = false;
  bool movie_finished = false;
  bool free_dlc = false;
  bool second_dlc = false;
  bool finish_game_after_level5 = false;
  int special_time_end_level = 0;
  int ending_level_last_question = 0;
  int the_last_level = 0;
  int final_level = 0;
};

enum class ContinueKind {
  /// Fade to the trial room before `level`, which becomes the run's last level.
  TrialRoomBefore,
  /// Fade to the trial room of a DLC, the run's last level unchanged.
  TrialRoom,
  /// Select `select` in the save first when it is 0 or more, then go to `level`.
  GotoLevel,
  /// The level-end video is still due.
  MovieScene,
};

struct ContinueRoute {
  ContinueKind kind = ContinueKind::GotoLevel;
  int level = 0;
  int select = -1;
};

ContinueRoute DecideContinue(const ContinueSituation& situation);
/// Whether Continue would enter the movie scene, so that the video can be prepared ahead.
bool NeedGotoMovieScene(const ContinueSituation& situation);

/// The base game's level-select entries, numbered from 1; the mainland edition does not list the third.
std::vector<int> BaseLevelEntries(bool mainland);
/// The level that a base-game entry starts; the mainland edition's fourth entry plays its third level.
int LevelStartedByEntry(int entry, bool mainland);

/// The panels that the menu opened, newest on top, so that "back" can step through them.
class PanelBackStack {
 public:
  /// Unless it is already on top.
  void Push(engine::SceneObject* panel);
  /// A panel that closed itself leaves the stack wherever it is.
  void Remove(const engine::SceneObject* panel);
  /// Pops and hides the top and shows the one below; with a single entry it only shows that one. It gives the new top,
  /// or null when nothing changed.
  engine::SceneObject* Back();
  void Reset(engine::SceneObject* bottom);
  bool Contains(std::string_view name) const;
  bool Contains(const engine::SceneObject* panel) const;
  std::size_t Size() const { return panels_.size(); }
  engine::SceneObject* Top() const { return panels_.empty() ? nullptr : panels_.back().Get(); }

 private:
  void DropGone();

  std::vector<engine::Ref<engine::SceneObject>> panels_;
};

}  // namespace game
