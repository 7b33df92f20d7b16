/*
 * Pictures one canvas by itself and stores the PNG on disk. A request on CaptureCanvas starts a
 * routine on CanvasScreenShot, which isolates the canvas, waits for the frame to end, captures the
 * screen and passes the encoded bytes to a shared callback list. The list belongs to no single
 * component, so every subscribed CaptureCanvas gets each picture, whichever component took it, and
 * writes it to its own path.
 */
#include "game/hub/save/capture_canvas.h"

#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/pixels.h"
#include "engine/render/screen.h"
#include "engine/scene/run_wide.h"
#include "engine/ui/canvas.h"
#include "game/framework/global_manager.h"

namespace game {

void CanvasScreenShot::Describe(engine::Type<CanvasScreenShot>& /*type*/) {}

engine::CallbackList<const std::string&>& CanvasScreenShot::OnPictureTaken() {
  return engine::RunWide<engine::CallbackList<const std::string&>>();
}

void CanvasScreenShot::takeScreenShot(engine::Canvas* canvas, SCREENSHOT_TYPE /*type*/, bool /*createNewInstance*/) {
  if (canvas) StartRoutine(Picture(canvas));
}

// The canvas comes in as a Ref because it may be destroyed while the routine waits; it is tested
// again after the wait.
engine::Routine CanvasScreenShot::Picture(engine::Ref<engine::Canvas> canvas) {
  std::vector<engine::Ref<engine::Canvas>> hidden;
  for (engine::Canvas* other : engine::FindComponents<engine::Canvas>()) {
    if (other == canvas.Get() || !other->IsEnabled()) continue;
    // Only outermost canvases; an inner one goes with its root.
    if (engine::Canvas::RootOf(other->object()) != other) continue;
    // Only canvases that were enabled get here, so the restoring loop cannot switch on one that
    // was already off.
    other->SetEnabled(false);
    hidden.emplace_back(other);
  }
  // Parent, place and mode must be read before the two calls below overwrite them.
  engine::Ref<engine::SceneObject> parent = canvas->object().Parent();
  const int place = canvas->object().SiblingIndex();
  const engine::CanvasMode mode = canvas->Mode();
  canvas->object().SetParent(&object());
  canvas->SetMode(engine::CanvasMode::Screen);

  // The changes above show on screen only once a frame has been drawn with them.
  co_await engine::EndOfFrame();

  if (canvas) {
    const engine::Pixels pixels = engine::Screen::Capture();
    // An empty capture reaches no subscriber, but the canvas is still put back.
    if (pixels.width > 0 && pixels.height > 0) {
      const std::string png = engine::EncodePng(pixels);
      OnPictureTaken()(png);
    }
    canvas->SetMode(mode);
    canvas->object().SetParent(parent.Get());
    // The index counts among the old parent's children, so it is set only after the canvas is back
    // under that parent.
    if (parent) canvas->object().SetSiblingIndex(place);
  }
  // This stands outside the canvas check, so the others come back even if the pictured canvas is
  // gone.
  for (const engine::Ref<engine::Canvas>& other : hidden) {
    if (other) other->SetEnabled(true);
  }
}

void CaptureCanvas::Describe(engine::Type<CaptureCanvas>& type) {
  type.Field("canvasToSreenShot", &CaptureCanvas::canvasToSreenShot)
      .Field("StrScreenShotFileName", &CaptureCanvas::StrScreenShotFileName)
      .Method("TakeScreenShot", &CaptureCanvas::TakeScreenShot);
}

void CaptureCanvas::OnStart() {
  CanvasScreenShot::OnPictureTaken().Add({this, &CaptureCanvas::receivePNGScreenShot});
  subscribed_ = true;
  m_screenShot = Get<CanvasScreenShot>();
  m_strFileExt = ".png";
}

void CaptureCanvas::OnDestroy() {
  if (subscribed_) CanvasScreenShot::OnPictureTaken().Remove({this, &CaptureCanvas::receivePNGScreenShot});
}

void CaptureCanvas::TakeScreenShot() {
  if (m_screenShot) m_screenShot->takeScreenShot(canvasToSreenShot.Get(), CanvasScreenShot::IMAGE_AND_TEXT, false);
}

std::string CaptureCanvas::PicturePath() const {
  return GlobalManager::GetPersistentDataPath() + "/" + StrScreenShotFileName +
         (m_strFileExt.empty() ? ".png" : m_strFileExt);
}

void CaptureCanvas::receivePNGScreenShot(const std::string& png) {
  const std::string path = PicturePath();
  if (engine::ReplaceFile(path, png)) {
    engine::LogInfo("File {} has been saved", path);
  } else {
    engine::LogError("File {} could not be saved", path);
  }
}

}  // namespace game
