#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content_builder {

constexpr int kFilmWidth = 1280;
constexpr int kFilmHeight = 720;

/// The pixels of one frame, each 0xffRRGGBB.
using Picture = std::vector<uint32_t>;

/// The words on one card of a film; any may be empty.
struct TitleCard {
  std::string heading;
  std::string title;
  std::string caption;
};

/// The empty ground that cards fade from and to.
Picture DrawGround();
Picture DrawCard(const TitleCard& card);

/// The picture on the way from one to the other, `amount` going from 0 to 1.
Picture Blend(Picture from, Picture to, double amount);

}  // namespace content_builder
