#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace game {

class GlobalManager;

/// One developer command: its word, what it does, and the handler that does it and returns the reply.
struct DebugCommand {
  std::string word;
  std::string description;
  std::function<std::string(GlobalManager&, const std::vector<std::string>&)> handler;
};

/// The developer commands in the order they are registered.
const std::vector<DebugCommand>& DebugCommands();
/// The reply of a number command whose argument is missing or not a whole number.
inline constexpr std::string_view kBadArgument = "参数不正�?";

/// Runs one command line, such as "goto 3", and returns the reply; empty for an unknown word. Needs a global manager.
std::string RunDebugCommand(const std::string& line);

/// Lets content and scripts reach the command table, which has no console of its own.
class DebugCommandRunner final : public engine::Component {
 public:
  static void Describe(engine::Type<DebugCommandRunner>& type);
  /// Runs the line, keeps the reply and logs it.
  void Run(const std::string& line);

  std::string LastReply;
};

}  // namespace game
