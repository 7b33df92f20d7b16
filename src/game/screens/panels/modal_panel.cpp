#include "game/screens/panels/modal_panel.h"

#include "engine/ui/frame.h"
#include "game/screens/ui_root.h"

namespace game {

void ModalPanel::Describe(engine::Type<ModalPanel>& type) {
  type.Method("CreateModalPanel", &ModalPanel::CreateModalPanel)
      .Method("DeleteModalPanel", &ModalPanel::DeleteModalPanel);
}

void ModalPanel::CreateModalPanel() {
  const UIRoot* root = UIRoot::GetInstance();
  if (!root || !root->TemplateMaskBackground) return;
  // A panel shown twice without being hidden keeps one mask.
  DeleteModalPanel();
  engine::SceneObject* mask = engine::Instantiate(root->TemplateMaskBackground, engine::Vec3(0), engine::kNoRotation);
  if (!mask) return;
  mask->SetParent(&root->object());
  mask->SetSiblingIndex(object().SiblingIndex());
  if (auto* frame = mask->Get<engine::Frame>()) {
    frame->SetSizeDelta({1920, 1080});
    frame->SetAnchoredPosition({0, 0});
  }
  MaskGo = mask;
}

void ModalPanel::DeleteModalPanel() {
  // Destroyed whether or not it shows: a hidden mask left behind would still come back with its parent.
  if (MaskGo) engine::DestroyNow(MaskGo.Get());
  MaskGo = nullptr;
}

}  // namespace game
