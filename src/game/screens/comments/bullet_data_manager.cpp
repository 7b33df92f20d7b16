/*
 * Keeps the player's comments in BulletDic, a table from story second to list, and moves them
 * between that table, a JSON file and the screen. ReloadData fills the table for the current
 * level, and OnFrame hands a second's comments to UIRoot once the story reaches it.
 * GenerateNewBullet adds to the table, saves the file and redraws the flags. CurrentTimePos is the
 * mark that stops OnFrame from showing a second twice; setting it to -1 lifts it. Loading also
 * records the file's path and whether it may be overwritten, and saving relies on both.
 */
#include "game/screens/comments/bullet_data_manager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/core/value.h"
#include "engine/scene/run_wide.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/naming/level_names.h"
#include "game/save/dlc_catalogue.h"
#include "game/save/game_save_manager.h"
#include "game/screens/ui_root.h"
#include "game/timeline/timeline_manager.h"
#include "game/world/avatar/player.h"

namespace game {

namespace {

/// The row of a comment that must not be seen: far below the container.
constexpr float kHiddenRow = 10000;
// The most comparisons GetRandomRow makes for one row, over all its draws. A clean pass over six
// kept rows takes six, so there is room for some redraws, yet the search ends even when the range
// is too narrow to hold a free row.
constexpr int kRowComparisons = 11;

int LanguageId() {
  const LocalizationManager* localization = LocalizationManager::Instance();
  return localization ? localization->currentLanguageID : 0;
}

std::string VersionTag() {
  const GameMgr* level = GameMgr::GetInstance();
  return level ? level->GetGameMgrVersionTag() : std::string();
}

std::string CommentPath(const std::string& tag, int level) {
  return fmt::format("{0}/BD_{1}{2}_{3}.data", GlobalManager::GetPersistentDataPath(), tag, level, LanguageId());
}

/// What a comment file holds: the comments that could be read, and how many members or entries could not.
struct ReadComments {
  std::map<int, std::vector<BulletData>> table;
  int passed_over = 0;
};

/// An entry is read when it is an object with a text; a member when its name is a second (a whole number, not
/// negative) and its value a list. Everything else is passed over and counted; text that is no JSON object counts once.
ReadComments ParseComments(const std::string& text) {
  ReadComments read;
  const std::optional<engine::Value> json = engine::ParseJson(text);
  if (!json || !json->IsRecord()) {
    read.passed_over = 1;
    return read;
  }
  for (const engine::Value::Member& member : json->AsRecord()) {
    int second = 0;
    const auto [end, error] = std::from_chars(member.name.data(), member.name.data() + member.name.size(), second);
    // from_chars stops at the first character that does not fit, so the end has to be compared
    // too: "12a" parses as 12 but is refused because the name goes on. "-3" parses in full and is
    // refused by its sign.
    if (error != std::errc() || end != member.name.data() + member.name.size() || second < 0 ||
        !member.value.IsList()) {
      ++read.passed_over;
      continue;
    }
    std::vector<BulletData> list;
    for (const engine::Value& entry : member.value.AsList()) {
      if (!entry.IsRecord() || !entry["Content"].IsString()) {
        ++read.passed_over;
        continue;
      }
      BulletData data;
      data.Index = static_cast<int>(entry["Index"].AsInteger());
      data.TimePos = static_cast<int>(entry["TimePos"].AsInteger(second));
      data.Content = entry["Content"].AsString();
      data.Row = static_cast<float>(entry["Row"].AsNumber());
      list.push_back(std::move(data));
    }
    if (!list.empty()) {
      // Two names can mean the same second, as "7" and "07" do, so the list is added to what is
      // stored there and does not replace it.
      std::vector<BulletData>& stored = read.table[second];
      stored.insert(stored.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    }
  }
  return read;
}

/// The next comment rewrites the file from what could be read, so the player's damaged one is kept whole first. False
/// when it could not be kept: then no comment may be written over it.
bool KeepDamaged(const std::string& path, const std::string& why) {
  if (const std::optional<std::string> copy = engine::KeepDamagedFile(path)) {
    engine::LogWarning("[Bullet] The damaged comment file {}: {}; the file is kept as {}", path, why, *copy);
    return true;
  }
  engine::LogWarning(
      "[Bullet] The damaged comment file {}: {}; it could not be kept, and no comment is written to it "
      "in this run",
      path, why);
  return false;
}

// Rows are written to one decimal, which is how GetRandomRow draws them. 3.7 as a float widens to
// about 3.70000005; times ten and rounded that is 37, so 3.7 is written and reads back as the same
// float. DeleteBulletData compares rows with == and relies on this.
std::string WriteComments(const std::map<int, std::vector<BulletData>>& table) {
  engine::Value::Record seconds;
  for (const auto& [second, list] : table) {
    engine::Value::List entries;
    for (const BulletData& data : list) {
      entries.emplace_back(engine::Value::Record{{"Index", data.Index},
                                                 {"TimePos", data.TimePos},
                                                 {"Content", data.Content},
                                                 {"Row", std::round(static_cast<double>(data.Row) * 10) / 10}});
    }
    seconds.push_back({std::to_string(second), std::move(entries)});
  }
  return engine::WriteJson(engine::Value(std::move(seconds)));
}

}  // namespace

void BulletData::Describe(engine::Type<BulletData>& type) {
  type.Field("Index", &BulletData::Index)
      .Field("TimePos", &BulletData::TimePos)
      .Field("Content", &BulletData::Content)
      .Field("Row", &BulletData::Row);
}

int BulletData::CompareTo(const BulletData* other) const {
  if (!other) return 1;
  return TimePos < other->TimePos ? -1 : TimePos > other->TimePos ? 1 : 0;
}

void BulletDataManager::Describe(engine::Type<BulletDataManager>& type) {
  type.Field("MaxRow", &BulletDataManager::MaxRow)
      .Field("MinRow", &BulletDataManager::MinRow)
      .Field("CurrentTimePos", &BulletDataManager::CurrentTimePos)
      .Method("ReloadData", &BulletDataManager::ReloadData)
      .Method("DeleteALLBulletData", &BulletDataManager::DeleteALLBulletData)
      .Method("DeleteBulletDataByLevel", &BulletDataManager::DeleteBulletDataByLevel);
}

void BulletDataManager::OnFrame() {
  const GameMgr* level = GameMgr::GetInstance();
  const TimelineManager* timelines = TimelineManager::GetInstance();
  if (!level || !timelines || level->CurrentGameState() != GameMgr::GameState_Play) return;
  const int key = static_cast<int>(std::floor(static_cast<float>(timelines->GetCurrentTime())));
  // Acts once for each whole second: at 12.3 the key is 12, and further frames up to 13 stop here.
  // A jump back stops here too, until RestartComments or a reload lowers the mark.
  if (CurrentTimePos >= key) return;
  CurrentTimePos = key;
  const auto found = BulletDic.find(key);
  UIRoot* root = UIRoot::GetInstance();
  if (found == BulletDic.end() || !root) return;
  // Every one of them, in list order; the screen sends them across in turn.
  for (const BulletData& data : found->second) root->AddNewBullet(key, data.Content, data.Row);
}

void BulletDataManager::ReloadData() {
  CurrentTimePos = -1;
  BulletDic.clear();
  LoadBulletDataByLevel(LevelNumber());
  if (UIRoot* root = UIRoot::GetInstance()) root->RedrawBulletFlags();
}

// The level and path are recorded before the read, so that a later save goes back to this file
// even when it was missing or damaged. The table is emptied first for the same cases: whatever
// becomes of the read, no comments of the level loaded before remain to be saved under this one.
void BulletDataManager::LoadBulletDataByLevel(int level) {
  const std::string path = CommentPath(VersionTag(), level);
  loaded_level_ = level;
  loaded_path_ = path;
  BulletDic.clear();
  leave_file_alone_ = false;
  const engine::StoredFile file = engine::ReadStoredFile(path);
  if (file.state != engine::StoredFile::State::Read) CurrentTimePos = -1;
  switch (file.state) {
    case engine::StoredFile::State::Missing:
      engine::LogInfo("Can not find bullet data file: {}", path);
      return;
    case engine::StoredFile::State::Unreadable:
      engine::LogWarning(
          "[Bullet] The comment file {} cannot be read; it is left as it is, and no comment is written "
          "to it in this run",
          path);
      leave_file_alone_ = true;
      return;
    case engine::StoredFile::State::TooLarge:
      leave_file_alone_ = !KeepDamaged(path, "it is larger than the game reads");
      return;
    case engine::StoredFile::State::Read:
      break;
  }
  // What can be read is played; a damaged file stays as it is until the next comment replaces it.
  ReadComments read = ParseComments(file.bytes);
  BulletDic = std::move(read.table);
  // An empty file holds nothing worth a copy, so it gets only a warning and may be written over.
  // It is tested first because ParseComments counts empty text as one entry passed over.
  if (file.bytes.empty()) {
    engine::LogWarning("[Bullet] The damaged comment file {} is empty", path);
  } else if (read.passed_over > 0) {
    leave_file_alone_ = !KeepDamaged(path, fmt::format("{} entries passed over", read.passed_over));
  }
}

void BulletDataManager::SaveBulletDataByLevel(int level) {
  // After a change of language the comments still belong to the file that they were read from.
  const std::string path =
      level == loaded_level_ && !loaded_path_.empty() ? loaded_path_ : CommentPath(VersionTag(), level);
  // The ban holds for the loaded file alone; a save to another path still goes through.
  if (leave_file_alone_ && path == loaded_path_) {
    engine::LogError("[Bullet] Not written: {} could not be read or kept, and is left as it is", path);
    return;
  }
  if (!engine::ReplaceFile(path, WriteComments(BulletDic))) engine::LogError("[Bullet] Could not write {}", path);
}

// Takes a whole table or nothing: a single entry passed over leaves BulletDic as it was, unlike a
// load from the file, which keeps what it could read.
void BulletDataManager::OnLoadBulletComplete(const std::string& text) {
  if (text.empty()) return;
  ReadComments read = ParseComments(text);
  if (read.passed_over == 0) BulletDic = std::move(read.table);
  if (UIRoot* root = UIRoot::GetInstance()) root->RedrawBulletFlags();
}

bool BulletDataManager::GenerateNewBullet(int second, const std::string& text) {
  const std::optional<BulletData> added = AddNewBulletData(second, text);
  if (!added) return false;
  SaveBulletDataByLevel(LevelNumber());
  UIRoot* root = UIRoot::GetInstance();
  if (root) root->RedrawBulletFlags();
  if (root && second > 0 && second >= CurrentTimePos) root->AddWrittenBullet(second, text, added->Row);
  return true;
}

// Changes the table only; GenerateNewBullet does the saving and showing. Index is the length of
// the list before the comment goes in, so the third one of a second gets 2. Deletion does not
// renumber the rest, so comments are found by row and text and not by Index.
std::optional<BulletData> BulletDataManager::AddNewBulletData(int second, const std::string& text) {
  if (second < 0 || engine::Trim(text).empty()) return std::nullopt;
  BulletData data;
  data.TimePos = second;
  data.Content = text;
  data.Row = GetRandomRow();
  std::vector<BulletData>& list = BulletDic[second];
  data.Index = static_cast<int>(list.size());
  list.push_back(data);
  return data;
}

void BulletDataManager::DeleteBulletData(int second, float row, const std::optional<std::string>& text) {
  const auto found = BulletDic.find(second);
  if (found == BulletDic.end()) return;
  std::vector<BulletData>& list = found->second;
  const auto match = std::find_if(list.begin(), list.end(), [&](const BulletData& data) {
    return data.Row == row && (!text || data.Content == *text);
  });
  if (match != list.end()) list.erase(match);
  // A second without comments leaves the table, so that WriteComments does not write an empty list
  // for it.
  if (list.empty()) BulletDic.erase(found);
}

float BulletDataManager::GetRandomRow() {
  const GameMgr* level = GameMgr::GetInstance();
  const Player* avatar = level ? level->Avatar() : nullptr;
  // A comment made while the avatar cannot move gets the hidden row, which is not put on
  // BulletStack and so does not count among the rows to keep away from.
  if (avatar && !avatar->CanMove) return kHiddenRow;
  const auto draw = [this] { return static_cast<float>(engine::RandomInt(MinRow * 10, MaxRow * 10 + 1)) / 10; };
  float row = draw();
  int comparisons = 0;
  for (std::size_t i = 0; i < BulletStack.size() && comparisons < kRowComparisons; ++i, ++comparisons) {
    if (std::abs(row - BulletStack[i]) < 0.3f) {
      row = draw();
      // The new draw has to be checked against every kept row again; the loop's ++i wraps this
      // value round to 0. The count of comparisons is not reset, so after 11 in all the row drawn
      // last is taken as it is.
      i = static_cast<std::size_t>(-1);
    }
  }
  if (BulletStack.size() >= static_cast<std::size_t>(kRowsKeptApart)) BulletStack.pop_front();
  BulletStack.push_back(row);
  return row;
}

// Level 3 in language 2 gives BD_3_2.data, the name that CommentPath builds when the version tag
// is empty. Only the file is removed; BulletDic is not touched.
void BulletDataManager::DeleteBulletDataByLevel(int level) {
  const std::string path =
      fmt::format("{0}/BD_{1}_{2}.data", GlobalManager::GetPersistentDataPath(), level, LanguageId());
  if (engine::FileExists(path)) engine::RemoveFile(path);
}

void BulletDataManager::DeleteDlcBulletData(unsigned dlc_id, int level) {
  DeleteBulletDataByPath(fmt::format("BD__DLC{0}_{1}_{2}.data", dlc_id, level, LanguageId()));
}

void BulletDataManager::DeleteBulletDataByPath(const std::string& file_name) {
  const std::string path = fmt::format("{0}/{1}", GlobalManager::GetPersistentDataPath(), file_name);
  if (engine::FileExists(path)) engine::RemoveFile(path);
}

void BulletDataManager::DeleteALLBulletData() {
  if (!GlobalManager::IsDlcGame()) {
    for (int level = 1; level <= 5; ++level) DeleteBulletDataByLevel(level);
    return;
  }
  const GlobalManager* global = GlobalManager::Instance();
  const GameSaveManager* save = GameSaveManager::Instance();
  if (!global || !save) return;
  const KestrumDLCData* dlc = global->DLCInfoIns.GetDlcData(save->GetCurrentDlcID());
  if (!dlc) return;
  for (int level = 1; level <= static_cast<int>(dlc->LstDlcLevelData.size()); ++level) {
    DeleteDlcBulletData(dlc->DLCAppid, level);
  }
}

void RestartComments() {
  // The screen loses the comments from before the jump, and the lowered mark makes OnFrame take
  // the second landed on as new. Without it a jump from 90 back to 30 would bring no comments
  // until second 91.
  if (UIRoot* root = UIRoot::GetInstance()) root->DestoryBullets();
  if (BulletDataManager* store = BulletDataManager::Instance()) store->CurrentTimePos = -1;
}

}  // namespace game
