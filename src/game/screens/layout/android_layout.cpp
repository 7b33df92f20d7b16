/*
 * Resizes and moves UI objects that callers hand in, mostly by fixed numbers. The file-local
 * helpers skip a null object or a lacking frame, so the relayouts can pass Find results straight
 * to them. Scale and Place set absolute values, while MoveBy adds to the present position, so the
 * methods that use it give a different result when repeated. No layout state is kept; Instance
 * just gives callers one shared component.
 */
#include "game/screens/layout/android_layout.h"

#include <string>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/frontend/startup/start_menu_setting_component.h"
#include "game/screens/layout/android_content.h"
#include "game/screens/ui_root.h"

namespace game {

namespace {

void Scale(engine::SceneObject* object, float s) {
  if (object) object->SetLocalScale(engine::Vec3(s));
}

engine::Frame* FrameOf(engine::SceneObject* object) { return object ? object->Get<engine::Frame>() : nullptr; }

void Place(engine::SceneObject* object, engine::Vec3 at) {
  if (engine::Frame* frame = FrameOf(object)) frame->SetAnchoredPosition3D(at);
}

/// A frame takes its place from its anchors when it first wakes, which would undo a move of an object in a panel that
/// has not been shown yet; so the move goes through the frame.
void MoveBy(engine::SceneObject* object, engine::Vec3 delta) {
  if (!object) return;
  if (engine::Frame* frame = FrameOf(object)) {
    frame->SetAnchoredPosition3D(frame->AnchoredPosition3D() + delta);
  } else {
    object->SetLocalPosition(object->LocalPosition() + delta);
  }
}

void HideFirstChild(engine::SceneObject* object) {
  if (object && object->ChildCount() > 0) object->Child(0)->SetActive(false);
}

void SizeText(engine::SceneObject* object, int font_size, float height) {
  if (!object) return;
  if (auto* text = object->Get<engine::Text>()) text->SetFontSize(font_size);
  if (engine::Frame* frame = FrameOf(object)) frame->SetHeight(height);
}

}  // namespace

Android_Layout* Android_Layout::Instance() {
  engine::Ref<Android_Layout>& instance = engine::Published<Android_Layout>();
  // The reference is to the published slot itself, so the assignment below is what later calls
  // find here.
  if (instance) return instance;
  const auto* start_menu = engine::FindComponent<StartMenuSettingComponent>(engine::Inactive::Include);
  engine::SceneObject& holder = engine::CreateObject("Android_Layout", start_menu ? &start_menu->object() : nullptr);
  instance = &holder.Add<Android_Layout>();
  return instance;
}

bool Android_Layout::IsPhoneScreen() {
  // A 4:3 screen passes the first test and fails the second, since 1.33 is below 1.78.
  return UIRoot::DudgeScreenRate() != UIRoot::_EnumScreenRate::_16_X_9 && ScreenAspect() > AndroidContent::k16x9;
}

void Android_Layout::ChangeSettingPanelLayout(engine::SceneObject* settingPanel) { Scale(settingPanel, 2); }

void Android_Layout::ChangeMain(engine::SceneObject* main) {
  if (!main) return;
  Scale(main, 1.5f);
  const engine::Frame* frame = FrameOf(main);
  // Without a frame the size is zero and so is the move. A 400 x 200 frame moves by 320 and 240.
  const engine::Vec2 size = frame ? frame->Size() : engine::Vec2(0);
  MoveBy(main, {0.8f * size.x, 1.2f * size.y, 0});
}

void Android_Layout::ChangeOption(engine::SceneObject* option) {
  if (!option) return;
  // Taken before any change and written back below as the anchored position; the corner offset is
  // set after that, so it has the last word.
  const engine::Vec3 remembered = option->LocalPosition();
  Scale(option, 1.5f);
  Place(option->Find("ConfirmBtn"), {100, 283.7f, 0});
  Place(option->Find("BtnBackToStartMenu"), {552, 313.7f, 0});
  if (engine::Frame* frame = FrameOf(option)) {
    frame->SetAnchoredPosition3D(remembered);
    frame->SetOffsetMax({-244, -113});
  }
}

void Android_Layout::ChangeDoubleCheck(engine::SceneObject* dCheck) { Scale(dCheck, 1.5f); }

void Android_Layout::ChangeBGOfMainMenu(engine::SceneObject* bg) {
  if (!bg) return;
  const bool wide = UIRoot::DudgeScreenRate() == UIRoot::_EnumScreenRate::_812_X_375;
  bg->SetLocalScale({1, wide ? 0.92f : 1.f, 1});
}

void Android_Layout::ChangeMainLevel(engine::SceneObject* mLevel, engine::SceneObject* backBtn,
                                     engine::SceneObject* doubleBtn) {
  HideFirstChild(backBtn);
  if (mLevel) {
    const GlobalManager* global = GlobalManager::Instance();
    // The mainland version takes 1.1 on any screen; otherwise 16:9 and narrower screens keep 1 and
    // wider ones flatten to 0.93. Only the height varies; the other two axes stay at 1.1.
    const float k = global && global->MainlandVersion ? 1.1f : ScreenAspect() <= AndroidContent::k16x9 ? 1.f : 0.93f;
    mLevel->SetLocalScale({1.1f, k, 1.1f});
    Place(mLevel, {230, 309, 0});
  }
  Scale(backBtn, 1.71f);
  Place(backBtn, {-1565.9f, 225.6f, 0});
  Scale(doubleBtn, 1.4f);
}

void Android_Layout::ChangeCloseBtn(engine::SceneObject* closeBtn) {
  if (!closeBtn) return;
  // Hiding does not remove the first child, so Child(1) below is still the second one.
  HideFirstChild(closeBtn);
  engine::Frame* frame = FrameOf(closeBtn);
  const float width = frame ? frame->Width() : 0;
  Scale(closeBtn, 1.9f);
  // Three frame widths in from -1920: a width of 120 gives -1560. The y position stays as it was.
  if (frame) frame->SetAnchoredPosition3D({-1920 + 3 * width, frame->AnchoredPosition().y, 0});
  if (UIRoot::DudgeScreenRate() == UIRoot::_EnumScreenRate::_812_X_375 && closeBtn->ChildCount() > 1) {
    if (engine::Frame* second = FrameOf(closeBtn->Child(1))) {
      second->SetAnchoredPosition({second->AnchoredPosition().x, 0});
    }
  }
}

void Android_Layout::DLC(engine::SceneObject* dlc, engine::SceneObject* subGroup, engine::SceneObject* closeBtn) {
  HideFirstChild(closeBtn);
  if (dlc) {
    if (ScreenAspect() <= AndroidContent::k16x9) Scale(dlc, 1.2f);
    const engine::Frame* frame = FrameOf(dlc);
    const engine::Vec2 size = frame ? frame->Size() : engine::Vec2(0);
    // A tenth of the size towards negative x and y: a 1000 x 600 frame moves by -100 and -60.
    MoveBy(dlc, -0.1f * engine::Vec3(size.x, size.y, 0));
  }
  if (engine::SceneObject* group = subGroup ? subGroup->Find("Button Group") : nullptr) {
    Scale(group, 1.1f);
    int place = 0;
    for (engine::SceneObject* below : group->Subtree()) {
      // The group itself must not move. The counter rises just for controls, so they shift by 0,
      // 15, 30 and so on in y, however many plain objects lie between them.
      if (below == group || !below->Get<engine::Control>()) continue;
      MoveBy(below, {0, 15.f * static_cast<float>(place++), 0});
    }
  }
  Scale(closeBtn, 1.58333f);
  Place(closeBtn, {-683, 355, 0});
}

void Android_Layout::UserLicenseChildBtn(engine::SceneObject* userPanel) {
  engine::SceneObject* close = userPanel ? userPanel->Find("BtnClose") : nullptr;
  if (!close) return;
  Scale(close, 1.2f);
  const engine::Frame* frame = FrameOf(close);
  const engine::Vec2 size = frame ? frame->Size() : engine::Vec2(0);
  MoveBy(close, 0.1f * engine::Vec3(size.x, size.y, 0));
}

void Android_Layout::UserLicenseBtn(engine::SceneObject* btn, int fontSize) {
  if (!btn) return;
  if (engine::Frame* frame = FrameOf(btn)) frame->SetHeight(60);
  if (engine::SceneObject* first = btn->Child(0)) {
    if (auto* text = first->Get<engine::Text>()) text->SetFontSize(fontSize);
  }
  // SetText accepts a null text, so a second child without one is left alone. The font size above
  // goes to the first child alone.
  if (engine::SceneObject* second = btn->Child(1)) SetText(second->Get<engine::Text>());
}

void Android_Layout::SetText(engine::Text* richText) {
  if (!richText) return;
  const LocalizationManager* localization = LocalizationManager::Instance();
  // Without a localization manager the shorter underline of 16 is used, as for languages other
  // than English.
  const bool english = localization && localization->GetTag() ==
                                           LocalizationManager::LocalizationLanguageTag::LocalizationLanguageTag_EN;
  richText->SetText(std::string(english ? 19 : 16, '_'));
}

void Android_Layout::CreditsGroupFontSize(const std::vector<engine::Ref<engine::SceneObject>>& ns) {
  if (ns.empty()) return;
  for (int i = 0; i < static_cast<int>(ns.size()); ++i) {
    engine::SceneObject* entry = ns[i];
    if (!entry) continue;
    entry->SetLocalScale(engine::Vec3(1));
    // The step follows the index, and skipped null entries still count: entry 3 moves by 30 even
    // if entry 1 is null.
    MoveBy(entry, {0, 10.f * static_cast<float>(i), 0});
    SizeText(entry->Find("TitleOfPerson"), 40, 65);
    SizeText(entry->Find("NameOfPerson"), 40, 65);
  }
  // One title serves the whole group, so it is sought two levels above the first entry; if that
  // entry is null, the title keeps its size.
  engine::SceneObject* first = ns[0];
  engine::SceneObject* grandparent = first && first->Parent() ? first->Parent()->Parent() : nullptr;
  if (grandparent) SizeText(grandparent->Find("Title"), 68, 80);
}

void Android_Layout::CreditsCloseBtn(engine::SceneObject* btn) {
  engine::SceneObject* close = btn ? btn->Find("CloseBtn") : nullptr;
  engine::Frame* frame = FrameOf(close);
  // Unlike ChangeCloseBtn, this scales nothing when the button has no frame, and it sets y from
  // the height: a 100 x 80 frame goes to -1620, -80.
  if (!frame) return;
  const engine::Vec2 size = frame->Size();
  Scale(close, 1.9f);
  frame->SetAnchoredPosition3D({-1920 + 3 * size.x, -size.y, 0});
}

void Android_Layout::ChangeObjectSize(engine::SceneObject* o, engine::Vec3 size) {
  if (o) o->SetLocalScale(size);
}

void Android_Layout::CreatePlayPanelMaskRect(engine::SceneObject* playPanel) {
  engine::SceneObject* parent = playPanel ? playPanel->Parent() : nullptr;
  if (!parent) return;
  engine::SceneObject& mask = engine::CreateObject("PlayPanel_MaskRect", parent);
  auto& frame = mask.Add<engine::Frame>();
  auto& image = mask.Add<engine::Image>();
  image.color = engine::Color{1, 1, 1, 0};
  // Across the bottom of the screen whatever the shape of the screen, so that it covers what the panel covers.
  frame.SetAnchors({0, 0}, {1, 0});
  frame.SetPivot({0.5f, 0});
  // The anchors span the parent's width, so 0 adds nothing to it; the pivot at the bottom makes
  // the height of 150 grow upwards.
  frame.SetSizeDelta({0, 150});
  frame.SetAnchoredPosition({0, 0});
  mask.SetLocalEuler({0, 0, -0.04f});
  mask.SetLocalScale(engine::Vec3(1));
  mask.SetSiblingIndex(0);
}

void Android_Layout::SetCanvasExCamera(engine::Canvas* c) {
  // The camera is looked up by name on each call, and the canvas is left untouched when no such
  // object is found.
  engine::SceneObject* camera_object = engine::FindObject("UICamera");
  if (!camera_object || !c) return;
  c->SetWorldCamera(camera_object->Get<engine::Camera>());
}

}  // namespace game
