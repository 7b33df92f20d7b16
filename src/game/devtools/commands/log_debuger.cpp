/*
 * Passes game messages on to the engine's log when one run-wide switch is on. LogDebuger checks
 * the switch, and Console then joins message and tag and picks the log level. Code that calls
 * Console directly is therefore not affected by the switch.
 */
#include "game/devtools/commands/log_debuger.h"

#include "engine/core/log.h"

namespace game::Corvane::Debuger {

namespace {

// The trailing comma of an untagged message is what readers of old logs expect.
std::string Entry(const std::string& message, const std::string& custom) { return message + "," + custom; }

}  // namespace

// "saved" with the tag "hub" is written as "saved,hub", and without a tag as "saved,".
void Console::Log(const std::string& message, const std::string& custom) {
  engine::WriteLog(engine::LogLevel::Info, Entry(message, custom));
}

// The colour is accepted but dropped; the entry equals that of the plain overload.
void Console::Log(const std::string& message, const std::string& custom, engine::Color /*color*/) {
  Log(message, custom);
}

void Console::LogError(const std::string& message, const std::string& custom) {
  engine::WriteLog(engine::LogLevel::Error, Entry(message, custom));
}

void Console::LogWarning(const std::string& message, const std::string& custom) {
  engine::WriteLog(engine::LogLevel::Warning, Entry(message, custom));
}

void LogDebuger::Describe(engine::Type<LogDebuger>&) {}

// Returns a reference, so callers switch logging with an assignment. The local struct gives the
// flag a type of its own as the key for run-wide storage, apart from other run-wide values.
bool& LogDebuger::EnableLog() {
  struct Switch {
    bool on = true;
  };
  return engine::RunWide<Switch>().on;
}

void LogDebuger::Log(const std::string& message, const std::string& customType) {
  if (EnableLog()) Console::Log(message, customType);
}

void LogDebuger::Log(const std::string& message, const std::string& customType, engine::Color color) {
  if (EnableLog()) Console::Log(message, customType, color);
}

// The switch silences errors and warnings too, not just plain messages.
void LogDebuger::LogError(const std::string& message, const std::string& customType) {
  if (EnableLog()) Console::LogError(message, customType);
}

void LogDebuger::LogWarning(const std::string& message, const std::string& customType) {
  if (EnableLog()) Console::LogWarning(message, customType);
}

}  // namespace game::Corvane::Debuger
