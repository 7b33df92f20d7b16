#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"

namespace game {

/// Base of what a named callback is given.
struct EventArgs {
  virtual ~EventArgs() = default;
};

/// Lists of callbacks under string keys, for the whole run.
class UIFallback {
 public:
  static constexpr std::string_view kPlayerChangeRoom = "PlayerChangeRoom";
  static constexpr std::string_view kCurrentTime = "CurrentTime";
  static constexpr std::string_view kTimeLineInitial = "TimeLineInitial";

  /// The argument may be null.
  using SameCNameDel = engine::Callback<const EventArgs*>;
  using Function = std::function<int(const EventArgs*)>;

  enum class WhltherRun { Default, Equals, Not_Equals };

  /// An entry of the second table, where each class has at most one function under a key.
  struct eFuncParams {
    /// The function's result, or -1 when the filter leaves it out.
    int Running(std::string_view name, const EventArgs* e, WhltherRun whlther) const;

    std::string cName;
    Function eFunc;
  };

  static UIFallback& Instance();

  void AddEvent(std::string_view key, SameCNameDel e);
  void RemoveEvent(std::string_view key, const SameCNameDel& e);
  void Running(std::string_view key, const EventArgs* e);

  /// Whether the key was known before.
  bool AddEvent(Function e, std::string_view key, std::string_view cName);
  bool RemoveEvent(std::string_view key, std::string_view cName);
  /// An empty class name stands for UIFallback itself.
  void Running(std::string_view key, const EventArgs* e, std::string_view cName, WhltherRun whlther);
  /// Dumps the second table: one key, or all of it for an empty key.
  void DEBUG(std::string_view key) const;

 private:
  static const eFuncParams* SelectFuncParams(const std::vector<eFuncParams>& refunc, std::string_view name);

  std::map<std::string, engine::CallbackList<const EventArgs*>, std::less<>> SameEvent;
  std::map<std::string, std::vector<eFuncParams>, std::less<>> eFuncDict;
};

}  // namespace game
