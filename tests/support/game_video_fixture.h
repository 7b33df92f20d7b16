#pragma once

#include <string>

#include "game/scenes/video/game_video_manager.h"
#include "game/scenes/video/kestrum_video_play.h"
#include "game/scenes/video/movie_player.h"
#include "support/game_save_fixture.h"

namespace testing_support {

/// The save and the global manager, with the persistent video chain beside them: the video manager, its video-play
/// component and its movie player on one object. Videos are decoded for real; "probe" is a short one that plays, and
/// any other name is missing.
class VideoChainTest : public SaveTest {
 protected:
  VideoChainTest();

  /// An action that counts its runs in `ends`, owned by the video manager's object.
  engine::Callback<> CountEnds();

  engine::Ref<game::GlobalManager> global;
  engine::Ref<game::GameVideoManager> videos;
  engine::Ref<game::KestrumVideoPlay> play;
  engine::Ref<game::MoviePlayer> player;
  int ends = 0;
};

}  // namespace testing_support
