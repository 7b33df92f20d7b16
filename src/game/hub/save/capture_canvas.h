#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace engine {
class Canvas;
}

namespace game {

/// Takes a picture of one canvas alone, as the screen shows it at the end of a frame.
class CanvasScreenShot final : public engine::Component {
 public:
  static void Describe(engine::Type<CanvasScreenShot>& type);

  enum SCREENSHOT_TYPE { IMAGE_AND_TEXT = 0, IMAGE_ONLY = 1, TEXT_ONLY = 2 };

  /// Every subscriber gets the PNG bytes of each picture.
  static engine::CallbackList<const std::string&>& OnPictureTaken();

  /// Only the canvas itself is pictured; `type` and `createNewInstance` make no difference.
  void takeScreenShot(engine::Canvas* canvas, SCREENSHOT_TYPE type, bool createNewInstance);

 private:
  engine::Routine Picture(engine::Ref<engine::Canvas> canvas);
};

/// Writes a picture of its canvas to the persistent data folder, for the hub to show later.
class CaptureCanvas final : public engine::Component {
 public:
  static void Describe(engine::Type<CaptureCanvas>& type);

  void TakeScreenShot();
  void receivePNGScreenShot(const std::string& png);
  /// Where the picture goes.
  std::string PicturePath() const;

  void OnStart() override;
  void OnDestroy() override;

  engine::Ref<engine::Canvas> canvasToSreenShot;
  std::string StrScreenShotFileName;

 private:
  engine::Ref<CanvasScreenShot> m_screenShot;
  std::string m_strFileExt;
  bool subscribed_ = false;
};

}  // namespace game
