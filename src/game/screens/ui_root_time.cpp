/*
 * Shows the story's time as elapsed time, progress bar and in-story clock, and turns moves of the
 * bar into jumps on the timeline. SetTotalTime comes first: it stores the length and loads the
 * date and starting clock. After that OnTimeUpdate stores the current time, which the clock, the
 * bookmark and the test for a drag all read. Jumps can be held back in one level, and
 * FollowTimelineLargeChanged then carries them out later.
 */
#include <cmath>
#include <string>

#include "engine/core/text.h"
#include "engine/render/screen.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/util.h"
#include "game/screens/story_clock.h"
#include "game/screens/transport/play_panel_controller.h"
#include "game/screens/ui_root.h"
#include "game/timeline/one_timeline.h"
#include "game/timeline/timeline_manager.h"

namespace game {

namespace {

/// Jumps in the free DLC's second level are at least this far apart in game seconds.
constexpr double kJumpSpacing = 0.1;
/// "08:15:00 PM".
constexpr std::size_t kClockTextLength = 11;

// Reads two digits starting at a position, which must leave two characters in the text;
// ParseClockText checks the length first. One character that is no digit makes the whole number 0,
// so "1x" gives 0 and not 1.
int TwoDigits(const std::u32string& text, std::size_t at) {
  int value = 0;
  for (std::size_t i = at; i < at + 2; ++i) {
    if (text[i] < U'0' || text[i] > U'9') return 0;
    value = value * 10 + static_cast<int>(text[i] - U'0');
  }
  return value;
}

std::string Localized(const std::string& key) {
  const LocalizationManager* localization = LocalizationManager::Instance();
  return localization ? localization->GetText(key) : std::string(LocalizationManager::kUndefined);
}

/// The share of the story that has passed; 0 for a story without length.
float Fraction(double seconds, double total) { return total > 0 ? static_cast<float>(seconds / total) : 0.f; }

bool IsPlayOrPause(const GameMgr& level) {
  return level.CurrentGameState() == GameMgr::GameState_Play || level.CurrentGameState() == GameMgr::GameState_Pause;
}

// Level IDs count from 0, as the + 1 in InitDateTime shows, so ID 1 is the second level.
bool HoldsBackJumps(const GameMgr& level) {
  const GlobalManager* global = GlobalManager::Instance();
  return global && global->IsFreeDlc() && level.CurrentLevelID == 1;
}

}  // namespace

// Turns "08:15:00 PM" into 8 * 3600 + 15 * 60 + 0 = 29700 seconds and the text "PM". The meridiem
// stays text and adds no hours. Decoding first makes the length and positions count characters,
// not bytes, so a translated two-character meridiem fits too. Any other length gives no value.
std::optional<StoryClock> ParseClockText(std::string_view text) {
  const std::u32string characters = engine::DecodeUtf8(text);
  if (characters.size() != kClockTextLength) return std::nullopt;
  StoryClock clock;
  clock.base_seconds = TwoDigits(characters, 0) * 3600.0 + TwoDigits(characters, 3) * 60.0 + TwoDigits(characters, 6);
  clock.meridiem = engine::EncodeUtf8(characters.substr(9, 2));
  return clock;
}

UIRoot::_EnumScreenRate UIRoot::DudgeScreenRate() {
  return ScreenRateOf(engine::Screen::Width(), engine::Screen::Height());
}

// Sorts a screen by width over height, with a margin of about 0.1 on either side. 1920 x 1080
// gives 1.78 and is _16_X_9, 812 x 375 gives 2.165 and is _812_X_375, while 1920 x 1200 gives 1.6,
// which fits no range and is Default. A height of 0 counts as ratio 0, also Default.
UIRoot::_EnumScreenRate UIRoot::ScreenRateOf(int width, int height) {
  const float a = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.f;
  if (a + 0.1f > 1.7777778f && a - 0.1f < 1.7777778f) return _EnumScreenRate::_16_X_9;
  if (a + 0.1f > 1.3333334f && a - 0.1f < 1.3333334f) return _EnumScreenRate::_4_X_3;
  if (a > 2.0653334f && a < 2.2653332f) return _EnumScreenRate::_812_X_375;
  return _EnumScreenRate::Default;
}

// The length is stored before the calls below, since SetTimeLineTime reads it.
void UIRoot::SetTotalTime(double seconds) {
  TotalTime = seconds;
  if (const TimelineManager* timelines = TimelineManager::GetInstance()) {
    if (OneTimeline* current = timelines->GetOneTimeLine()) current->ToProcessTransformPosition();
  }
  SetTimeLineTime();
  SetCompleteTime();
}

void UIRoot::SetTimeLineTime() {
  if (TotalTimeText) TotalTimeText->SetText(Corvane::Util::GetCurrentTimeString(TotalTime));
  // With a maximum of 1 the bar's value is a share of the story, which is what Fraction writes and
  // OnTimelinePBChanged multiplies by TotalTime.
  if (TimeProgress) TimeProgress->max = 1;
}

void UIRoot::SetCompleteTime() {
  InitDateTime();
  ShowClock(0);
}

// Loads the date and starting clock under keys built from the DLC tag and the level number: tag 0
// with level ID 0 reads "Base_Date1" and "Base_Time1", tag 2 with ID 1 reads "DLC2_Date2" and
// "DLC2_Time2". If the clock text can't be parsed, the date is already replaced but the base time
// and meridiem keep their earlier values.
void UIRoot::InitDateTime() {
  const GameMgr* level = GameMgr::GetInstance();
  if (!level) return;
  const std::string prefix = level->DlcVersionTag == 0 ? "Base" : fmt::format("DLC{}", level->DlcVersionTag);
  const int number = level->CurrentLevelID + 1;
  DateString = Localized(fmt::format("{0}_Date{1}", prefix, number));
  const std::string clock = Localized(fmt::format("{0}_Time{1}", prefix, number));
  const std::optional<StoryClock> start = ParseClockText(clock);
  if (!start) {
    engine::LogInfo("Level{0} Time initialize Error!", number);
    return;
  }
  BaseTime = start->base_seconds;
  MeridiemString = start->meridiem;
}

void UIRoot::ShowClock(double story_seconds) {
  if (!CompleteTimeText) return;
  CompleteTimeText->SetText(fmt::format("{0} {1} {2}", DateString,
                                        Corvane::Util::GetCurrentTimeString(story_seconds + BaseTime), MeridiemString));
}

void UIRoot::OnTimeUpdate() {
  const TimelineManager* timelines = TimelineManager::GetInstance();
  if (!timelines) return;
  CurrentTime = timelines->GetCurrentTime();
  if (TimeText) TimeText->SetText(Corvane::Util::GetCurrentTimeString(CurrentTime));
  // Silently, so that the story's own progress never reads as a drag.
  if (TimeProgress) TimeProgress->SetValueSilently(Fraction(CurrentTime, TotalTime));
}

// Reads the time stored by OnTimeUpdate, so that has to run first for both displays to show the
// same moment.
void UIRoot::OnCompleteTimeUpdate() { ShowClock(CurrentTime); }

void UIRoot::OnLanguageChanged() {
  // Until the story's length is known the line has not been written.
  if (DateString.empty()) return;
  InitDateTime();
  ShowClock(CurrentTime);
}

void UIRoot::OnTimelinePBChanged() {
  GameMgr* level = GameMgr::GetInstance();
  if (!level || !TimeProgress || !IsPlayOrPause(*level)) return;
  const double value = TimeProgress->GetValue();
  // Differences of up to one second are not taken as a drag. With a length of 600 and a current
  // time of 300, a bar at 0.501 means 300.6 and is ignored, while 0.55 means 330 and jumps.
  if (std::abs(CurrentTime - TotalTime * value) <= 1) return;
  if (HoldsBackJumps(*level)) {
    const double now = engine::Time().now;
    // A last time of 0 means no jump yet, so the first goes through at once. After a jump at 5.0,
    // one at 5.05 is only noted as waiting.
    if (LastTimelineLargeChangedTime != 0 && now - LastTimelineLargeChangedTime < kJumpSpacing) {
      NeedFollowTimelineLargeChanged = true;
      return;
    }
    LastTimelineLargeChangedTime = static_cast<float>(now);
    NeedFollowTimelineLargeChanged = false;
  }
  SeekToBar();
}

// Carries out a waiting jump once the spacing has passed, so it must be called repeatedly.
// SeekToBar reads the bar at that moment, so several held moves end in one jump to the latest
// position.
void UIRoot::FollowTimelineLargeChanged() {
  const double now = engine::Time().now;
  if (!NeedFollowTimelineLargeChanged || now - LastTimelineLargeChangedTime < kJumpSpacing) return;
  NeedFollowTimelineLargeChanged = false;
  LastTimelineLargeChangedTime = static_cast<float>(now);
  SeekToBar();
}

void UIRoot::SeekToBar() {
  GameMgr* level = GameMgr::GetInstance();
  if (!level || !TimeProgress) return;
  Dispatch(GameEvent(GameEvent::EVENT_ID_GAME_DRAG));
  level->SetTimelineProgress(TimeProgress->GetValue());
}

void UIRoot::SetBookMark() {
  if (PlayPanelController* panel = Transport(); panel && PlayPanel)
    panel->SetBookMark(Fraction(CurrentTime, TotalTime));
}

void UIRoot::SetSubtitle(const std::string& text) {
  if (SubtitleText) SubtitleText->SetText(text);
}

}  // namespace game
