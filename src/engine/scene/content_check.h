#pragma once

namespace engine {

class Object;
class Reader;

/// Reads every scene, template and asset of the built-in resources and of all bundles without waking anything, and runs
/// CheckContent on what it finds. What is wrong goes to the log as faults. Returns how many files it read.
int CheckAllContent();

/// During the check, remembers that the object was read at the reader's place.
void NoteForContentCheck(Object& object, const Reader& reader);

}  // namespace engine
