/*
 * Turns content values into references and owned objects, and fills described fields by name.
 * ReadFields hands each member to its field along with this reader, while the field path grows and
 * shrinks so that Place can tell where a fault occurred. A reference is resolved to an object,
 * swapped for its copy where there is one, and narrowed to the wanted type. Fault returns false,
 * so a caller can report and fail in one statement.
 */
#include "engine/core/text.h"
#include "engine/scene/asset.h"
#include "engine/scene/codec.h"
#include "engine/scene/content_check.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

constexpr int kLongestQuotation = 60;

SceneObject* FirstMatch(SceneObject& object, std::string_view tail, const SceneObject* already_searched) {
  // This subtree was searched in the previous round of NearestMatch without success.
  if (&object == already_searched) return nullptr;
  if (PathEndsWith(object, tail)) return &object;
  for (SceneObject* child : object.Children()) {
    if (SceneObject* found = FirstMatch(*child, tail, already_searched)) return found;
  }
  return nullptr;
}

/// Searches below the origin, then below each ancestor, then, when `whole_scene`, everywhere.
SceneObject* NearestMatch(SceneObject* origin, std::string_view tail, bool whole_scene) {
  // From C in A/B/C, this searches C and below, then B without C, then A without B. `searched`
  // trails `origin` by one step.
  for (SceneObject* searched = nullptr; origin; searched = std::exchange(origin, origin->Parent())) {
    if (SceneObject* found = FirstMatch(*origin, tail, searched)) return found;
  }
  if (!whole_scene) return nullptr;
  const std::vector<SceneObject*> objects = AllObjects(Inactive::Include);
  const auto found = std::ranges::find_if(objects, [&](SceneObject* object) { return PathEndsWith(*object, tail); });
  return found == objects.end() ? nullptr : *found;
}

SceneObject* FollowRelativePath(SceneObject* object, std::string_view path) {
  for (const std::string& step : Split(path, '/')) {
    // "../Door" goes to the parent and then to its Door. Once a step yields null, the remaining
    // ones are skipped.
    if (object && step != ".") object = step == ".." ? object->Parent() : object->Find(step);
  }
  return object;
}

SceneObject* Resolve(std::string_view reference, SceneObject* origin) {
  if (reference.starts_with('@')) {
    const Template* found = FindAsset<Template>(reference.substr(1));
    return found ? found->object.Get() : nullptr;
  }
  if (reference.starts_with('.')) return FollowRelativePath(origin, reference);
  // A nameless top object is taken as the sign of a tree still being built. The search then stays
  // within that tree instead of picking a namesake elsewhere in the scene.
  const bool being_built = origin && origin->Top().name.empty();
  return NearestMatch(origin, reference, !being_built);
}

/// The object itself when it fits, else its scene object, else a component on that.
void* Narrow(Object& object, Reader::Cast cast) {
  // The pointer from the cast is returned as it is, since it may differ from the address of the
  // Object.
  if (void* direct = cast(&object)) return direct;
  auto* component = dynamic_cast<Component*>(&object);
  auto* scene_object = component ? &component->object() : dynamic_cast<SceneObject*>(&object);
  if (!scene_object) return nullptr;
  if (void* holder = cast(scene_object)) return holder;
  for (Component* candidate : scene_object->Components()) {
    if (void* found = cast(candidate)) return found;
  }
  return nullptr;
}

bool MeansNothing(const Value& value) { return value.IsNull() || (value.IsString() && value.AsString().empty()); }

}  // namespace

std::string Reader::Place() const {
  std::vector<std::string> parts{file, origin ? origin->Path() : "", field};
  // Empty parts are dropped, so the file "a.scene" and the field "size" without an origin give
  // "a.scene: size".
  std::erase(parts, "");
  return Join(parts, ": ");
}

bool Reader::Fault(std::string_view message) {
  if (!lenient) LogFault("{}: {}", Place(), message);
  return false;
}

bool Reader::Expected(std::string_view what, const Value& found) {
  // Leniency is tested first, which spares writing out a value for a message that would not be
  // logged.
  return !lenient &&
         Fault(fmt::format("expected {}, found {}", what, Characters(WriteJson(found), 0, kLongestQuotation)));
}

bool Reader::ReadReference(const Value& value, Cast cast, void*& result) {
  // Null together with true means a valid reference to nothing; failure is told by the return
  // value alone.
  result = nullptr;
  if (MeansNothing(value)) return true;

  Object* object = value.AsObject();
  const std::string& reference = value.AsString();
  if (reference.starts_with('$')) {
    if (!World::Current().types.Find(reference.substr(1))) return Fault("unknown type " + reference);
    object = FindComponent(reference.substr(1));
    // A known type without a component to be found at present is no fault, and the result stays
    // null.
    if (!object) return true;
  } else if (value.IsString()) {
    object = Resolve(reference, origin);
    if (!object) return Fault(fmt::format("nothing is called \"{}\"", reference));
  } else if (!object) {
    return Expected("a reference", value);
  }

  // References between copied objects are redirected to the copies, while those to objects outside
  // the map keep their target.
  if (copies && copies->contains(object)) object = copies->at(object);
  result = Narrow(*object, cast);
  return result || Fault(fmt::format("the object \"{}\" is not, and has no component, of the wanted type", reference));
}

bool Reader::ReadAssetReference(const Value& value, const TypeInfo& type, std::string_view extension, Cast cast,
                                void*& result) {
  // Only a non-empty string is an asset name. Null, empty and object values take the general
  // route.
  if (!value.IsString() || MeansNothing(value)) return ReadReference(value, cast, result);
  result = cast(FindAsset(value.AsString(), type));
  return result || Fault(fmt::format("unknown asset \"{}{}\"", value.AsString(), extension));
}

std::unique_ptr<Object> Reader::ReadOwned(const Value& value, Cast cast) {
  // The type comes either as a TypeInfo pointer carried in the value or as a name to look up.
  const auto* carried = std::any_cast<const TypeInfo*>(value["type"].AsOpaque());
  const TypeInfo* type = carried ? *carried : World::Current().types.Find(value["type"].AsString());
  std::unique_ptr<Object> object = type ? type->Create() : nullptr;
  if (!object || !cast(object.get())) {
    Fault(fmt::format("unknown or unsuitable type {}", WriteJson(value["type"])));
    return nullptr;
  }
  ReadFields(value, *type, object.get());
  NoteForContentCheck(*object, *this);
  return object;
}

bool Reader::ReadFields(const Value& value, const TypeInfo& type, void* instance) {
  if (!value.IsRecord()) return Expected("an object", value);
  const std::size_t outer = field.size();
  for (const auto& [name, member] : value.AsRecord()) {
    // Inside "panel", the member "size" makes the path "panel.size". Cutting back to the outer
    // length below restores "panel" for the next member.
    field.append(outer ? "." : "").append(name);
    if (const FieldInfo* found = type.FindField(name)) {
      found->Set(instance, member, *this);
    } else if (name != "type") {
      Fault(type.name + " has no such field");
    }
    field.resize(outer);
  }
  // Unknown or unfitting members do not make the read fail; the others are still set. Only a value
  // that is no record returns false.
  return true;
}

}  // namespace engine
