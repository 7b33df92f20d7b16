#pragma once

namespace engine {

class World;

/// Makes fed input settle in the Input phase of every frame.
void InstallInput(World& world);

}  // namespace engine
