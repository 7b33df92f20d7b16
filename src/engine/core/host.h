#pragma once

#include <cstdint>

// Facts about the machine and this process.
namespace engine {

/// Bytes; 0 where unknown.
struct ProcessMemory {
  std::int64_t resident = 0;
  std::int64_t peak_resident = 0;
};
ProcessMemory MeasureMemory();

/// Gives freed heap memory back to the system.
void ReturnFreeMemory();

/// Counted from the start of the process, so with the loading of its libraries.
double SecondsSinceLaunch();

bool HasNetworkRoute();

}  // namespace engine
