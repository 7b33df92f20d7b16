/*
 * Shows frame rate and process memory on screen, and logs the placement of a room's objects.
 * MemoryCheck counts frames and, once per interval, turns the count into a rate, reads the memory
 * figures and rewrites its text. RoomInfoLog works apart from it and writes its lines on every
 * frame.
 */
#include "game/devtools/overlays/memory_check.h"

#include <algorithm>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/screen.h"

namespace game {

namespace {

constexpr std::uint64_t kMebibyte = 1048576;

// Reads one figure from the Linux process status, where a line looks like "VmRSS:   2048 kB"; this
// gives 2048. A file that cannot be opened, a missing key and an unreadable or negative number all
// give 0.
std::uint64_t StatusKilobytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The colon makes the whole name match, so a key that is the start of a longer one does not
    // pick up its line.
    if (!line.starts_with(key + ":")) continue;
    const std::optional<std::int64_t> kilobytes =
        engine::ParseInt64(engine::Trim(engine::ReplaceAll(line.substr(key.size() + 1), "kB", "")));
    return kilobytes && *kilobytes > 0 ? static_cast<std::uint64_t>(*kilobytes) : 0;
  }
  return 0;
}

std::string Line(const engine::SceneObject& object) {
  return "name" + object.name + "----pos:" + engine::ToText(object.Position()) +
         "----scale:" + engine::ToText(object.LocalScale()) + "----rotate:" + engine::ToText(object.Euler());
}

}  // namespace

// The status file counts in units of 1024 bytes, so both figures are multiplied to get bytes.
ProcessMemory ProcessMemory::Now() { return {StatusKilobytes("VmRSS") * 1024, StatusKilobytes("VmSize") * 1024, 0}; }

void MemoryCheck::Describe(engine::Type<MemoryCheck>& type) {
  type.Field("TxtMemory", &MemoryCheck::TxtMemory)
      .Field("updateInterval", &MemoryCheck::updateInterval)
      .Field("framesavtick", &MemoryCheck::framesavtick);
}

void MemoryCheck::OnStart() {
  lastInterval = engine::Time().unscaled_now;
  frames = framesavtick = framesav = 0;
  tx.reserve(200);
  engine::Screen::SetNeverSleep(true);
}

void MemoryCheck::OnFrame() {
  ++frames;
  // Unscaled time keeps the rate right when the game is slowed or paused.
  const double now = engine::Time().unscaled_now;
  if (now <= lastInterval + updateInterval) return;
  // 30 frames in 0.5 seconds give 60.
  const float fps = static_cast<float>(frames / (now - lastInterval));
  ++framesavtick;
  // The average is taken over intervals, each weighing the same: 60 and then 40 show as 50.
  framesav += fps;
  const ProcessMemory memory = ProcessMemory::Now();
  // Both figures are unsigned and either can read as 0. Taking the larger keeps the subtraction
  // below from wrapping round to a huge number.
  const std::uint64_t reserved = std::max(memory.reserved, memory.resident);
  tx =
      engine::FormatText("Time : {0} ms     Current FPS: {1}     AvgFPS: {2}\nGPU memory : {3}    Sys Memory : {4}\n",
                         1000 / std::max(fps, 0.00001f), fps, framesav / framesavtick, memory.graphics / kMebibyte,
                         memory.resident / kMebibyte) +
      engine::FormatText("TotalAllocatedMemory : {0}mb\nTotalReservedMemory : {1}mb\nTotalUnusedReservedMemory : {2}mb",
                         memory.resident / kMebibyte, reserved / kMebibyte, (reserved - memory.resident) / kMebibyte);
  if (TxtMemory) TxtMemory->SetText(tx);
  // Count and start time are reset together, so the next rate covers only its own interval.
  frames = 0;
  lastInterval = now;
}

void ShowFPS::Describe(engine::Type<ShowFPS>&) {}

// Gives the existing component or creates one on a new object, so the result is never null.
ShowFPS* ShowFPS::Instance() {
  if (ShowFPS* found = engine::FindComponent<ShowFPS>()) return found;
  return &engine::CreateObject("TEMP").Add<ShowFPS>();
}

void RoomInfoLog::Describe(engine::Type<RoomInfoLog>&) {}

void RoomInfoLog::OnFrame() {
  engine::LogInfo("{}", Line(object()));
  const engine::SceneObject* covers = object().Find("Covers_1");
  if (covers) engine::LogInfo("{}", Line(*covers));
  // "GameObject" is what the room editor names an object it adds without a name.
  if (const engine::SceneObject* unnamed = object().Find("GameObject")) engine::LogInfo("{}", Line(*unnamed));
  // The check comes this late so that the "GameObject" line is logged even in a room without
  // "Covers_1".
  if (!covers) return;
  for (const engine::SceneObject* child : covers->Children()) engine::LogInfo("{}", Line(*child));
}

}  // namespace game
