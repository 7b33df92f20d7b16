#include "game/register.h"

#include "game/devtools/register.h"
#include "game/framework/register.h"
#include "game/frontend/cards/register.h"
#include "game/frontend/register.h"
#include "game/hub/register.h"
#include "game/input/register.h"
#include "game/naming/register.h"
#include "game/save/register.h"
#include "game/scenes/register.h"
#include "game/scenes/story/register.h"
#include "game/screens/register.h"
#include "game/timeline/register.h"
#include "game/world/kit/register.h"
#include "game/world/register.h"

namespace game {

void RegisterGameTypes(engine::TypeRegistry& types) {
  // Each folder keeps its own list.
  RegisterFrameworkTypes(types);
  RegisterHubTypes(types);
  RegisterSaveTypes(types);
  RegisterFrontendTypes(types);
  RegisterScenesTypes(types);
  RegisterTimelineTypes(types);
  RegisterWorldTypes(types);
  RegisterScreensTypes(types);
  RegisterNamingTypes(types);
  RegisterInputTypes(types);
  RegisterDevtoolsTypes(types);
  RegisterCardTypes(types);
  RegisterStoryScenesTypes(types);
  RegisterKitTypes(types);
}

std::vector<std::string> WrittenFileNames() {
  // The main save, the hub's record, the listening record and the stored settings; the comments, by chapter set,
  // level and language; the hub's screen captures; the microphone's takes. Earlier versions also wrote the copies of
  // damaged files through temporary files.
  std::vector<std::string> names = {"GameSaveData.data", "playerInfo.data", "VoiceCollectData.data", "settings.json",
                                    "BD_*.data",         "*.png",           "recordings/*.wav"};
  for (const char* kept : {"GameSaveData.data", "playerInfo.data", "settings.json", "BD_*.data"}) {
    names.push_back(std::string(kept) + ".broken");
  }
  return names;
}

}  // namespace game
