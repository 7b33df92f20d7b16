#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/events/events.h"
#include "game/framework/mono_singleton.h"

namespace game {

/// A comment that the player has pinned to a second of the story.
struct BulletData {
  static void Describe(engine::Type<BulletData>& type);
  /// By second; a missing other counts as smaller.
  int CompareTo(const BulletData* other) const;

  int Index = 0;
  int TimePos = 0;
  std::string Content;
  float Row = 0;
};

/// News of a comment on the event bus: its second and its text.
class BulletEvent final : public CustomEvent {
 public:
  static constexpr const char* EVENT_ID_BULLET_NEW = "EVENT_ID_BULLET_NEW";

  using CustomEvent::CustomEvent;

  int nTime = 0;
  std::string strContent;
};

/// Holds the comments of the current level, keeps them in a file for each level and language, and sends them across
/// the screen as the story reaches their second.
class BulletDataManager final : public MonoSingleton<BulletDataManager> {
 public:
  static void Describe(engine::Type<BulletDataManager>& type);

  /// How many of the last rows drawn a new one keeps away from, and so how many comments may come in at once.
  static constexpr int kRowsKeptApart = 6;

  void OnFrame() override;

  void ReloadData();
  /// Levels count from 1 here.
  void LoadBulletDataByLevel(int level);
  /// The level that was loaded goes back into the file it came from, whatever the language is by now.
  void SaveBulletDataByLevel(int level);
  void OnLoadBulletComplete(const std::string& text);

  /// Adds, stores and shows a comment. False for a negative second or a blank text.
  bool GenerateNewBullet(int second, const std::string& text);
  std::optional<BulletData> AddNewBulletData(int second, const std::string& text);
  /// Removes the first comment of that second with that stored row and, if one is given, that text.
  void DeleteBulletData(int second, float row, const std::optional<std::string>& text = std::nullopt);
  /// A screen row away from the last few.
  float GetRandomRow();

  // These delete files of the current language only.
  /// A level of the base game.
  void DeleteBulletDataByLevel(int level);
  void DeleteDlcBulletData(unsigned dlc_id, int level);
  void DeleteBulletDataByPath(const std::string& file_name);
  /// Every level of the base game, or of the DLC that is being played.
  void DeleteALLBulletData();

  int MaxRow = 5;
  int MinRow = 0;
  std::map<int, std::vector<BulletData>> BulletDic;
  /// The last second whose comments were shown; -1 has the current second's shown again.
  int CurrentTimePos = -1;
  /// The rows drawn most recently, oldest first.
  std::deque<float> BulletStack;

 private:
  int loaded_level_ = 0;
  std::string loaded_path_;
  /// The loaded file stands but could not be read, or could not be kept aside: nothing is written over it.
  bool leave_file_alone_ = false;
};

/// After a jump in the story: clears the screen of comments and has those of the second landed on shown.
void RestartComments();

}  // namespace game
