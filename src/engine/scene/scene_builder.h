#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// Makes dormant object trees, from content or as copies. Every object and component exists before any field is read,
/// so that references can point anywhere in the tree.
class SceneBuilder {
 public:
  /// One tree for each description. What is wrong in them is logged as a fault and left out.
  static std::vector<SceneObject*> Build(const Value::List& descriptions, const std::string& file);
  static SceneObject& Copy(const SceneObject& original);

 private:
  using Copies = std::unordered_map<const Object*, Object*>;

  explicit SceneBuilder(const std::string& file) : reader_(file) {}

  void BuildObject(const Value& description, SceneObject& parent);
  void ReadObjectMember(SceneObject& object, const Value::Member& member);
  void AddComponent(SceneObject& object, const Value& description);
  void ReadComponent(Component& component, const Value& description);

  static SceneObject& CopyTree(const SceneObject& original, Copies& copies);
  static void CopyFields(const SceneObject& original, const Copies& copies);

  Reader reader_;
  std::vector<std::pair<Component*, const Value*>> unread_;
};

}  // namespace engine
