#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace game {

/// What the process holds, in bytes; 0 for what cannot be known here.
struct ProcessMemory {
  std::uint64_t resident = 0;
  std::uint64_t reserved = 0;
  std::uint64_t graphics = 0;

  static ProcessMemory Now();
};

/// An overlay of frame time, frame rate and memory, refreshed once a second of real time.
class MemoryCheck final : public engine::Component {
 public:
  static void Describe(engine::Type<MemoryCheck>& type);
  void OnStart() override;
  void OnFrame() override;

  engine::Ref<engine::Text> TxtMemory;
  std::string tx;
  float updateInterval = 1;
  double lastInterval = 0;
  float frames = 0;
  float framesavtick = 0;
  float framesav = 0;
};

/// Stands for the frame-rate display that the overlay shows.
class ShowFPS final : public engine::Component {
 public:
  static void Describe(engine::Type<ShowFPS>& type);
  /// The one in the scene, or a new one on an object "TEMP".
  static ShowFPS* Instance();
};

/// Logs where its object, its "Covers_1" child and that child's children are, every frame.
class RoomInfoLog final : public engine::Component {
 public:
  static void Describe(engine::Type<RoomInfoLog>& type);
  void OnFrame() override;
};

}  // namespace game
