/*
 * Fills and searches the tables that describe a class to code that knows it by name. A base's
 * entries are copied into the derived type, so finding a field or method takes one search and no
 * walk up the bases. The registry maps names to these descriptions and does not own them.
 */
#include "engine/scene/type.h"

#include <cxxabi.h>

#include "engine/core/log.h"

namespace engine {

namespace {

std::string ClassName(const std::type_info& cpp_type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(cpp_type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string_view name = demangled.get();
  // The cut at '<' keeps colons in template arguments out of the search:
  // "engine::Box<engine::Lamp>" gives "Box<engine::Lamp>". With no colon, npos + 1 wraps to 0 and
  // the whole name stays.
  return std::string(name.substr(name.substr(0, name.find('<')).rfind(':') + 1));
}

template <class Entries>
auto* FindNamed(Entries& entries, std::string_view name) {
  const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry.name == name; });
  return found == entries.end() ? nullptr : &*found;
}

template <class Entry>
void AddOrReplace(std::vector<Entry>& entries, const Entry& entry) {
  if (Entry* existing = FindNamed(entries, entry.name)) {
    *existing = entry;
  } else {
    entries.push_back(entry);
  }
}

}  // namespace

TypeInfo::TypeInfo(const std::type_info& cpp_type) : name(ClassName(cpp_type)) {}

const FieldInfo* TypeInfo::FindField(std::string_view field) const { return FindNamed(fields, field); }

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const { return FindNamed(methods, method); }

bool TypeInfo::Is(std::string_view type_name) const { return name == type_name || (base && base->Is(type_name)); }

std::unique_ptr<Object> TypeInfo::Create() const {
  std::unique_ptr<Object> object = construct ? construct() : nullptr;
  if (object) Adopt(*object);
  return object;
}

// Belongs ahead of the type's own entries: run later, it would replace those of the same name and
// the start rank.
void TypeInfo::Inherit(const TypeInfo& from) {
  base = &from;
  start_rank = from.start_rank;
  for (const FieldInfo& field : from.fields) AddField(field);
  for (const MethodInfo& method : from.methods) AddMethod(method);
}

void TypeInfo::AddField(const FieldInfo& field) { AddOrReplace(fields, field); }

void TypeInfo::AddMethod(const MethodInfo& method) { AddOrReplace(methods, method); }

void TypeRegistry::AddAs(const std::string& name, const TypeInfo& type) {
  // The first type keeps the name. Adding the same type again is silent, as the address matches.
  if (types_.try_emplace(name, &type).first->second != &type) LogFault("Two types are called {}", name);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  const auto found = types_.find(name);
  return found == types_.end() ? nullptr : found->second;
}

}  // namespace engine
