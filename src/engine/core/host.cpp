/*
 * Measures this process and machine through Linux's /proc and the C library, reading afresh on
 * each call and taking an unreadable file as empty text.
 */
#include "engine/core/host.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/files.h"
#include "engine/core/lists.h"
#include "engine/core/text.h"

namespace engine {

ProcessMemory MeasureMemory() {
  const std::string status = ReadFile("/proc/self/status").value_or("");
  const auto bytes = [&](std::string_view label) -> std::int64_t {
    const std::size_t at = status.find(label);
    // The kernel writes these sizes in kB, after blanks that atoll skips: `VmRSS: 2048 kB` gives
    // 2097152.
    return at == status.npos ? 0 : std::atoll(status.c_str() + at + label.size()) * 1024;
  };
  return {bytes("VmRSS:"), bytes("VmHWM:")};
}

void ReturnFreeMemory() { malloc_trim(0); }

double SecondsSinceLaunch() {
  constexpr int kStartTimeColumn = 20;  // counted from the end of the program's name
  const std::string stat = ReadFile("/proc/self/stat").value_or("");
  // The program's name may itself hold spaces or a `)`, so the columns are split after the last
  // one.
  const auto ticks = ParseInt64(At(Split(stat.substr(stat.rfind(')') + 1), ' '), kStartTimeColumn));
  timespec now{};
  // The start time is in clock ticks since boot, so it needs the clock that counts from boot.
  clock_gettime(CLOCK_BOOTTIME, &now);
  return ticks ? now.tv_sec + now.tv_nsec * 1e-9 - static_cast<double>(*ticks) / sysconf(_SC_CLK_TCK) : 0;
}

bool HasNetworkRoute() {
  // The table has one line of headings.
  return std::ranges::count(ReadFile("/proc/net/route").value_or(""), '\n') > 1;
}

}  // namespace engine
