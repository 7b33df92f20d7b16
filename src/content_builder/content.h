#pragma once

#include <map>
#include <string>

#include "content_builder/support/json.h"
#include "content_builder/support/problems.h"

namespace content_builder {

/// A named value that a unit gave.
struct Entry {
  std::string name;
  Json value;
  /// The unit and the name, for messages.
  std::string origin;
};

using Entries = std::map<std::string, Entry>;

/// The sounds and events of one bank, each under its folded name.
struct Bank {
  Entries sounds;
  Entries events;
};

/// All units, merged.
struct Content {
  /// Takes in a unit or a list of units. An entry that contradicts an earlier one is reported and left out.
  void Add(Json& unit, const std::string& source, Problems& problems);

  Entries files;
  std::map<std::string, Entries> bundles;
  /// Under their folded keys, as the game looks them up.
  Entries texts;
  std::map<std::string, Bank> banks;
  Entries videos;
};

/// The form in which names that ignore case are compared.
std::string Folded(std::string name);

}  // namespace content_builder
