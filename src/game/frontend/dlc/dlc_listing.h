#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Texture;
}

namespace game {

struct KestrumDLCData;

/// The ids of the chapter sets that the DLC menu offers in the current language, in catalogue order. In English, or
/// when the build skips them, sets without English are left out, unless the build lists every set.
std::vector<std::uint32_t> ListedDlcIds();
/// The catalogue's entry, or null.
KestrumDLCData* DlcDataOf(std::uint32_t appid);
/// The chapter set's poster picture from its resource bundle; null when it is not there.
engine::Texture* LoadDlcPoster(const KestrumDLCData& dlc);
/// Where in the list the id stands, or -1.
int PlaceOf(const std::vector<std::uint32_t>& ids, std::uint32_t appid);

}  // namespace game
