#include "game/save/dlc_catalogue.h"

namespace game {

// TODO: the chapter-set catalogue. The story timeline asks it for sets, their levels and the free set's first stage.
const KestrumDlcLevelData* KestrumDLCData::GetDlcLevelData(int /*n*/) const { return nullptr; }
std::string KestrumDLCData::GetDlcResourcePath() const { return DlcResourcePath; }
KestrumDLCData* KestrumDLCInfo::GetDlcData(std::uint32_t /*appid*/) { return nullptr; }
const KestrumDLCData* KestrumDLCInfo::GetDlcData(std::uint32_t /*appid*/) const { return nullptr; }
double KestrumDLCInfo::GetDurationOfFreeDlcLevel() const { return DurationOfFreeDlcLevel01; }

}  // namespace game

namespace game {

bool KestrumDLCInfo::IsFreeDlc(std::uint32_t /*appid*/) const { return false; }

}  // namespace game
