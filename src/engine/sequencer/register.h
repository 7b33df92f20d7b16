#pragma once

namespace engine {

class TypeRegistry;
class World;

void RegisterSequencerTypes(TypeRegistry& types);
/// Gives the module its turns in the frame.
void InstallSequencer(World& world);

}  // namespace engine
