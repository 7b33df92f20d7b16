/*
 * Moves comments across the screen from right to left and removes them when their move or their
 * time is over. BulletScreenControlller queues what it is given and makes copies of TemplateBullet
 * for the first in line while fewer than six are entering. Each copy's BulletItem gets its text,
 * second and stored row before StartBullet begins the move, which the item's own OnFrame then
 * advances. An item goes when it finishes the move, when story time leaves its window, on the
 * delete button or through DestroyBullets, and each of these ways passes through DestroyWithHint.
 */
#include "game/screens/comments/bullet_screen_controller.h"

#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_data.h"
#include "game/screens/comments/bullet_data_manager.h"
#include "game/screens/ui_root.h"
#include "game/timeline/current_time_args.h"
#include "game/timeline/one_timeline.h"
#include "game/timeline/timeline_manager.h"

namespace game {

namespace {

/// How long before its second a comment still belongs on the screen.
constexpr double kLeadSeconds = 2;
/// The space that a comment leaves behind it before the next one may come in, in pixels.
constexpr float kGapBehind = 48;

double StoryNow() {
  const TimelineManager* timelines = TimelineManager::GetInstance();
  return timelines ? timelines->GetCurrentTime() : 0;
}

// A comment that sets out in one of these states starts held, since PauseBullets reaches only
// those already on the screen. Without a level nothing holds it.
bool LevelHolds() {
  const GameMgr* level = GameMgr::GetInstance();
  if (!level) return false;
  const GameMgr::GameState state = level->CurrentGameState();
  return state == GameMgr::GameState_Pause || state == GameMgr::GameState_Ready;
}

}  // namespace

void BulletItem::Describe(engine::Type<BulletItem>& type) {
  type.Field("MoveTime", &BulletItem::MoveTime)
      .Field("ClearBtnGo", &BulletItem::ClearBtnGo)
      .Method("OnClickDelete", &BulletItem::OnClickDelete)
      .Method("OnCompleteMove", &BulletItem::OnCompleteMove);
}

void BulletItem::SetText(const std::string& text) {
  Content = text;
  if (auto* label = object().GetBelow<engine::Text>(engine::Inactive::Include)) label->SetText(text);
}

void BulletItem::StartBullet(float row) {
  Row = row;
  const engine::Frame* container = object().Parent() ? object().Parent()->Get<engine::Frame>() : nullptr;
  const auto* own = Get<engine::Frame>();
  if (!container) return;
  const BulletDataManager* store = BulletDataManager::Instance();
  const float rows = static_cast<float>((store ? store->MaxRow : 0) + 1);
  const float height = container->Height();
  // The height is shared among MaxRow + 1 rows: in a container 616 high with MaxRow 5 the step is
  // 600 / 6 = 100, so row 2.5 lies at -16 - 250 = -266. The hidden row of 10000 falls far below
  // the container.
  const float y = -16 - Row * ((height - 16) / rows);
  StartPos = {container->Width(), y, 0};
  EndPos = {own ? -own->Width() : 0.f, y, 0};
  object().SetLocalPosition(StartPos);
  MoveFrom(0);
  isChangeTime = true;
}

void BulletItem::MoveFrom(double elapsed) {
  move_from_ = StartPos;
  move_elapsed_ = elapsed;
  move_length_ = MoveTime;
  moving_ = true;
  move_paused_ = LevelHolds();
  const double share = move_length_ > 0 ? elapsed / move_length_ : 1;
  object().SetLocalPosition(StartPos + (EndPos - StartPos) * static_cast<float>(share));
}

bool BulletItem::IsEntering() const {
  const auto* own = Get<engine::Frame>();
  // The position plus width and gap is held against the container's width: a comment 300 wide in a
  // container of 1920 counts as entering until its x has come down to 1572.
  return object().LocalPosition().x + (own ? own->Width() : 0) + kGapBehind > StartPos.x;
}

void BulletItem::Pause() { move_paused_ = true; }

void BulletItem::Resume() { move_paused_ = false; }

void BulletItem::OnStart() {
  ImageBG = Get<engine::Image>();
  self_name = object().name;
  RefreshHover();
  CreateTime = StoryNow();
  UIFallback::Instance().AddEvent(UIFallback::kCurrentTime, {this, &BulletItem::DeleteSelf});
  registered_ = true;
}

void BulletItem::OnEnable() {
  // Until StartBullet has set both ends there is no move to take up again.
  if (!isChangeTime) return;
  const TimelineManager* timelines = TimelineManager::GetInstance();
  const double now = StoryNow();
  engine::LogInfo("Timeline manager current time : {} ; timeline manager total time : {}", now,
                  timelines ? timelines->GetTotalTime() : 0.f);
  // With CreateTime 100 and MoveTime 8 the comment lives from 98 to 108. Enabled again at 104 it
  // goes on from the middle of its way; at 99 the elapsed time is held at 0, and it starts from
  // the right edge.
  if (now > CreateTime + MoveTime || now < CreateTime - kLeadSeconds) return DestroyWithHint();
  MoveFrom(std::max(0.0, now - CreateTime));
}

void BulletItem::OnFrame() {
  if (moving_ && !move_paused_) {
    move_elapsed_ += engine::DeltaTime();
    const double share = move_length_ > 0 ? std::min(1.0, move_elapsed_ / move_length_) : 1;
    object().SetLocalPosition(move_from_ + (EndPos - move_from_) * static_cast<float>(share));
    if (share >= 1) {
      moving_ = false;
      OnCompleteMove();
      // The comment has just been destroyed, so the hover and hint steps are skipped.
      return;
    }
  }
  if (HoverTime > 1 && !GlobalData::IsGraphEventSentBefore("FinishBulletDeleteTutorial")) {
    SendToSceneGraph("FinishBulletDeleteTutorial");
    GlobalData::SetGraphEventSent("FinishBulletDeleteTutorial");
    AddTutorial();
  }
  if (Hovered) HoverTime += engine::DeltaTime();
  PlaceTutorial();
}

void BulletItem::OnDestroy() {
  // Taken back only if OnStart has added it; the object and method have to be the same pair as
  // there.
  if (registered_) UIFallback::Instance().RemoveEvent(UIFallback::kCurrentTime, {this, &BulletItem::DeleteSelf});
  if (rtfTutorial) engine::Destroy(&rtfTutorial->object());
}

void BulletItem::OnEnterTimelineProgress(const engine::PointerEvent&) {
  Hovered = true;
  RefreshHover();
  // Only a playing level lets the pointer hold and release the move; otherwise moving off a
  // comment would set it going while PauseBullets holds it.
  if (LevelIsPlaying()) Pause();
}

void BulletItem::OnExitTimelineProgress(const engine::PointerEvent&) {
  Hovered = false;
  HoverTime = 0;
  RefreshHover();
  if (LevelIsPlaying()) Resume();
}

void BulletItem::RefreshHover() {
  engine::SetActive(ClearBtnGo.Get(), Hovered);
  if (ImageBG) ImageBG->SetEnabled(Hovered);
}

void BulletItem::OnClickDelete() {
  DestroyWithHint();
  BulletDataManager* store = BulletDataManager::Instance();
  if (!store) return;
  // The row on the screen was drawn anew; the stored row and the text find the comment itself.
  store->DeleteBulletData(TimePos, StoredRow, Content);
  const GameMgr* level = GameMgr::GetInstance();
  // CurrentLevelID counts from 0 and the comment files from 1, so ID 2 saves level 3.
  store->SaveBulletDataByLevel(level ? level->CurrentLevelID + 1 : 1);
  if (UIRoot* root = UIRoot::GetInstance()) root->RedrawBulletFlags();
}

// Applies the same window as OnEnable whenever the story time is announced, so that a jump in the
// story removes the comments that no longer belong.
void BulletItem::DeleteSelf(const EventArgs* args) {
  const auto* time = dynamic_cast<const CurrentTimeArgs*>(args);
  if (!time || self_name.find("BulletText") == std::string::npos) return;
  if (time->CurrentTime > CreateTime + MoveTime || time->CurrentTime < CreateTime - kLeadSeconds) DestroyWithHint();
}

void BulletItem::OnCompleteMove() { DestroyWithHint(); }

void BulletItem::DestroyWithHint() {
  if (rtfTutorial) engine::Destroy(&rtfTutorial->object());
  // Cleared so that OnDestroy does not destroy the hint a second time.
  rtfTutorial = nullptr;
  engine::Destroy(&object());
}

void BulletItem::AddTutorial() {
  const UIRoot* root = UIRoot::GetInstance();
  if (!root || !root->TemplateBulletDeleteTutorial || !root->bsc) return;
  engine::SceneObject* hint = engine::Instantiate(root->TemplateBulletDeleteTutorial, &root->object());
  if (!hint) return;
  hint->SetSiblingIndex(root->bsc->object().SiblingIndex() + 1);
  rtfTutorial = hint->Get<engine::Frame>();
  PlaceTutorial();
}

void BulletItem::PlaceTutorial() {
  const auto* own = Get<engine::Frame>();
  if (!rtfTutorial || !own) return;
  const engine::Vec2 at = own->AnchoredPosition();
  rtfTutorial->SetAnchoredPosition({at.x - rtfTutorial->Width() / 2 + 22, at.y + rtfTutorial->Height() - 100});
}

void BulletScreenControlller::Describe(engine::Type<BulletScreenControlller>& type) {
  type.Field("TemplateBullet", &BulletScreenControlller::TemplateBullet)
      .Method("PauseBullets", &BulletScreenControlller::PauseBullets)
      .Method("ResumeBullets", &BulletScreenControlller::ResumeBullets)
      .Method("DestroyBullets", &BulletScreenControlller::DestroyBullets);
}

void BulletScreenControlller::OnFrame() { SetOutWaiting(); }

void BulletScreenControlller::AddNewBullet(int second, const std::string& text, float row) {
  // Behind others that wait, a comment waits too, at no more cost than its place in the line.
  waiting_.push_back({second, text, row});
  // Only the first in line looks for a place at once. Of 1000 comments for one second on a clear
  // screen, six set out straight away; the seventh counts those six and stays, and the rest are
  // queued without a walk over the children. OnFrame sends them out later.
  if (waiting_.size() == 1) SetOutWaiting();
}

void BulletScreenControlller::AddWrittenBullet(int second, const std::string& text, float row) {
  waiting_.push_front({second, text, row});
  SetOutWaiting();
}

void BulletScreenControlller::SetOutWaiting() {
  if (waiting_.empty()) return;
  int entering = 0;
  for (const engine::SceneObject* child : object().Children()) {
    const auto* item = child->Get<BulletItem>();
    if (item && item->IsEntering()) ++entering;
  }
  // One for each of the rows that are kept apart.
  for (; entering < BulletDataManager::kRowsKeptApart && !waiting_.empty(); ++entering) {
    SetOut(waiting_.front());
    // The comment leaves the line even if SetOut could make no copy, so a failure never blocks
    // those behind it.
    waiting_.pop_front();
  }
}

void BulletScreenControlller::SetOut(const WaitingComment& comment) {
  engine::SceneObject* copy = TemplateBullet ? engine::Instantiate(TemplateBullet, &object()) : nullptr;
  BulletItem* item = copy ? copy->Get<BulletItem>() : nullptr;
  if (!item) return;
  item->SetText(comment.text);
  item->SetTimePos(comment.second);
  item->SetStoredRow(comment.row);
  BulletDataManager* store = BulletDataManager::Instance();
  item->StartBullet(store ? store->GetRandomRow() : comment.row);
}

void BulletScreenControlller::PauseBullets() {
  for (engine::SceneObject* child : object().Children()) {
    if (auto* item = child->Get<BulletItem>()) item->Pause();
  }
}

void BulletScreenControlller::ResumeBullets() {
  for (engine::SceneObject* child : object().Children()) {
    if (auto* item = child->Get<BulletItem>()) item->Resume();
  }
}

void BulletScreenControlller::DestroyBullets() {
  waiting_.clear();
  // Goes over a copy of the list, because destroying children may change the one being walked.
  for (engine::SceneObject* child : std::vector(object().Children())) {
    if (auto* item = child->Get<BulletItem>()) {
      item->OnCompleteMove();
    } else {
      engine::Destroy(child);
    }
  }
}

}  // namespace game
