#pragma once

namespace engine {

class TypeRegistry;
class World;

void RegisterAudioTypes(TypeRegistry& types);
/// Gives the module its turns in the frame.
void InstallAudio(World& world);

}  // namespace engine
