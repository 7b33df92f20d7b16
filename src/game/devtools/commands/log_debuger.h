#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game::Corvane::Debuger {

/// A console command's handler: it gets the line split into words (0 the command word) and returns the reply.
using CommandHandler = std::function<std::string(const std::vector<std::string>&)>;

/// Where the facade's messages end up: the engine's log, as "MESSAGE,TAG".
class Console {
 public:
  static void Log(const std::string& message, const std::string& custom = {});
  static void Log(const std::string& message, const std::string& custom, engine::Color color);
  static void LogError(const std::string& message, const std::string& custom = {});
  static void LogWarning(const std::string& message, const std::string& custom = {});
  /// Hooks for a console; there is none.
  static void RegisterCommand(const std::string&, const CommandHandler&, const std::string&) {}
  static void UnRegisterCommand(const std::string&) {}
};

/// The log that game code writes through, so that it can be switched off in one place.
class LogDebuger final : public engine::Component {
 public:
  static void Describe(engine::Type<LogDebuger>& type);

  static bool& EnableLog();
  static void Log(const std::string& message, const std::string& customType = {});
  static void Log(const std::string& message, const std::string& customType, engine::Color color);
  static void LogError(const std::string& message, const std::string& customType = {});
  static void LogWarning(const std::string& message, const std::string& customType = {});
  static void RegisterCommand(const std::string& commandString, const CommandHandler& handler,
                              const std::string& description) {
    Console::RegisterCommand(commandString, handler, description);
  }
  static void UnRegisterCommand(const std::string& commandString) { Console::UnRegisterCommand(commandString); }
};

}  // namespace game::Corvane::Debuger
