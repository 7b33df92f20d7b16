/*
 * Builds a world in which a real video can be decoded and played. The constructor registers the
 * types, attaches the decoder and starts the save before it creates the video chain, then runs one
 * frame so that a test body begins after it.
 */
#include "support/game_video_fixture.h"

#include "drivers/ffmpeg/ffmpeg_decoder.h"
#include "engine/core/files.h"
#include "engine/ui/register.h"
#include "engine/video/video_player.h"
#include "game/frontend/register.h"
#include "game/scenes/register.h"

namespace testing_support {

VideoChainTest::VideoChainTest() {
  engine::RegisterUiTypes(world.types);
  game::RegisterFrontendTypes(world.types);
  game::RegisterScenesTypes(world.types);
  const std::optional<std::string> probe =
      engine::ReadFile(BuildFolder() + "/test-content/StreamingAssets/video/probe.mp4");
  WriteContent("StreamingAssets/video/probe.mp4", probe.value_or(""));
  engine::AttachVideoDecoder(std::make_unique<drivers::FfmpegDecoder>());
  global = &AddGlobalManager();
  StartSave();
  engine::SceneObject& chain = engine::CreateObject("GameVideoManager");
  player = &chain.Add<game::MoviePlayer>();
  play = &chain.Add<game::KestrumVideoPlay>();
  videos = &chain.Add<game::GameVideoManager>();
  RunFrames();
}

// The callback captures the fixture, and all callbacks made here add to the same `ends`, which is
// not reset between calls.
engine::Callback<> VideoChainTest::CountEnds() {
  return {videos.Get(), [this] { ++ends; }};
}

}  // namespace testing_support
