/*
 * Keeps two independent tables of callbacks under string keys and runs those under a key on
 * request. SameEvent holds plain lists that run whole; eFuncDict holds functions tagged with a
 * class name, by which a caller can filter them. An entry added to one table is not seen by calls
 * on the other. Both drop a key when its last entry is removed, and running an unknown key does
 * nothing.
 */
#include "game/framework/events/ui_fallback.h"

#include "engine/core/log.h"
#include "engine/scene/run_wide.h"

namespace game {

UIFallback& UIFallback::Instance() { return engine::RunWide<UIFallback>(); }

void UIFallback::AddEvent(std::string_view key, SameCNameDel e) { SameEvent[std::string(key)].Add(std::move(e)); }

void UIFallback::RemoveEvent(std::string_view key, const SameCNameDel& e) {
  const auto found = SameEvent.find(key);
  if (found == SameEvent.end()) return;
  found->second.Remove(e);
  if (found->second.IsEmpty()) SameEvent.erase(found);
}

void UIFallback::Running(std::string_view key, const EventArgs* e) {
  const auto found = SameEvent.find(key);
  if (found == SameEvent.end()) return;
  // A callback may remove the last entry, and with it the key's list; the copy shares the entries.
  engine::CallbackList<const EventArgs*> callbacks = found->second;
  callbacks(e);
}

// Default ignores the names. For an entry of class "A" asked with "A", Equals runs it and
// Not_Equals gives -1; asked with "B", it is the other way round. An empty function gives -1 as
// well.
int UIFallback::eFuncParams::Running(std::string_view name, const EventArgs* e, WhltherRun whlther) const {
  const bool wanted =
      whlther == WhltherRun::Default || whlther == (cName == name ? WhltherRun::Equals : WhltherRun::Not_Equals);
  return eFunc && wanted ? eFunc(e) : -1;
}

const UIFallback::eFuncParams* UIFallback::SelectFuncParams(const std::vector<eFuncParams>& refunc,
                                                            std::string_view name) {
  const auto found = std::ranges::find(refunc, name, &eFuncParams::cName);
  return found == refunc.end() ? nullptr : &*found;
}

bool UIFallback::AddEvent(Function e, std::string_view key, std::string_view cName) {
  const auto [entry, is_new] = eFuncDict.try_emplace(std::string(key));
  // The first function of a class stays: adding another under the same key and class drops the new
  // one, and the result doesn't tell.
  if (!SelectFuncParams(entry->second, cName)) entry->second.push_back({std::string(cName), std::move(e)});
  return !is_new;
}

bool UIFallback::RemoveEvent(std::string_view key, std::string_view cName) {
  const auto found = eFuncDict.find(key);
  if (found == eFuncDict.end()) return false;
  std::erase_if(found->second, [&](const eFuncParams& entry) { return entry.cName == cName; });
  if (found->second.empty()) eFuncDict.erase(found);
  // True means that the key existed, even if no entry had this class.
  return true;
}

void UIFallback::Running(std::string_view key, const EventArgs* e, std::string_view cName, WhltherRun whlther) {
  const auto found = eFuncDict.find(key);
  if (found == eFuncDict.end()) return;
  // Runs over a copy, since a callback may add or remove entries under this key and invalidate the
  // stored vector. The results are discarded.
  for (const eFuncParams& entry : std::vector(found->second)) {
    entry.Running(cName.empty() ? "UIFallback" : cName, e, whlther);
  }
}

void UIFallback::DEBUG(std::string_view key) const {
  const std::string rule(60, '-');
  engine::LogError("{}", rule);
  for (const auto& [name, entries] : eFuncDict) {
    if (!key.empty() && name != key) continue;
    for (const eFuncParams& entry : entries) {
      engine::LogError("dict key -> {0} ; value c name -> {1} ; value c e -> {2}", name, entry.cName,
                       entry.eFunc.target_type().name());
    }
  }
  for (const auto& [name, entries] : eFuncDict) {
    for (const eFuncParams& entry : entries) engine::LogError("{} {}", name, entry.cName);
  }
  engine::LogError("{}", rule);
}

}  // namespace game
