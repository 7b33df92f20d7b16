/*
 * Evaluates Jsonnet units to JSON by way of the cache. The recipe combines hashes of the unit, of
 * the files it imports at any depth and of the studio's recordings, so a change in one of them
 * leads to a new entry, and an unchanged unit skips the interpreter. While a unit runs, it can
 * call back into the studio to learn how long a piece of speech lasts.
 */
#include "content_builder/unit_evaluator.h"

extern "C" {
#include <libjsonnet.h>
}

#include "content_builder/sound/sound_studio.h"
#include "content_builder/support/handle.h"

namespace content_builder {
namespace {

constexpr unsigned kMaxStackFrames = 5000;
// Jsonnet's own threshold is so low that a large unit spends most of its time collecting garbage.
constexpr unsigned kObjectsBeforeCollecting = 400'000;

// Native functions take only plain values, so a speech recipe arrives field by field.
constexpr const char* kSpeechFields[] = {"speech", "language", "recording", "voice", "pitch", "pace", "size", nullptr};

struct NativeContext {
  JsonnetVm* vm;
  const SoundStudio& studio;
};

// A value that is neither a string nor a number, such as a boolean, becomes a JSON null.
Json PlainValue(JsonnetVm* vm, const JsonnetJsonValue* value) {
  if (const char* text = jsonnet_json_extract_string(vm, value)) return text;
  if (double number = 0; jsonnet_json_extract_number(vm, value, &number)) return number;
  return nullptr;
}

// Jsonnet calls this through a C interface, which no exception may cross, so a failure goes back
// as a string with `success` cleared.
JsonnetJsonValue* SpeechSeconds(void* native_context, const JsonnetJsonValue* const* arguments, int* success) {
  const auto& [vm, studio] = *static_cast<NativeContext*>(native_context);
  try {
    Json recipe;
    // The same list names the parameters when the function is registered, so argument `i` belongs
    // to field `i`.
    for (int i = 0; kSpeechFields[i]; ++i) recipe[kSpeechFields[i]] = PlainValue(vm, arguments[i]);
    *success = true;
    return jsonnet_json_make_number(vm, studio.Seconds(recipe));
  } catch (const std::exception& error) {
    *success = false;
    return jsonnet_json_make_string(vm, error.what());
  }
}

// An import's path is always a literal, so a scan finds them all. A false find in a comment or text does no harm.
std::vector<std::string> ImportedPaths(std::string_view source) {
  constexpr std::string_view kKeyword = "import";
  std::vector<std::string> paths;
  for (size_t at = source.find(kKeyword); at != source.npos; at = source.find(kKeyword, at + 1)) {
    // Skips what may stand between the keyword and the quote, including the end of `importstr`:
    // `importstr "a.txt"` yields a.txt.
    const size_t open = source.find_first_not_of("str( \t\r\n@", at + kKeyword.size());
    if (open == source.npos || (source[open] != '\'' && source[open] != '"')) continue;
    const size_t close = source.find(source[open], open + 1);
    if (close != source.npos) paths.emplace_back(source.substr(open + 1, close - open - 1));
  }
  return paths;
}

}  // namespace

Json UnitEvaluator::Evaluate(const fs::path& unit) const {
  std::set<fs::path> seen;
  const std::string recipe = "unit " + HashWithImports(unit, seen) + studio_.RecordingsHash();
  // Parsing and dumping stores compact JSON; output that does not parse throws before anything is
  // cached.
  return Json::parse(ReadFile(cache_.File(recipe, [&] { return Json::parse(Run(unit)).dump(); })));
}

std::string UnitEvaluator::HashWithImports(const fs::path& file, std::set<fs::path>& seen) const {
  // A file met before adds just its path, which ends import cycles and saves reading shared files
  // again.
  if (!seen.insert(file.lexically_normal()).second) return file.lexically_relative(import_folder_);
  const std::string source = ReadFile(file);
  std::string hashes = Hash(source);
  for (const std::string& path : ImportedPaths(source)) {
    std::error_code ignored;
    const fs::path beside = file.parent_path() / path;
    const fs::path found = fs::is_regular_file(beside, ignored) ? beside : import_folder_ / path;
    // The marker makes the recipe change once a missing file appears.
    hashes += fs::is_regular_file(found, ignored) ? HashWithImports(found, seen) : "absent";
  }
  return hashes;
}

std::string UnitEvaluator::Run(const fs::path& unit) const {
  const auto vm = Own(jsonnet_make(), jsonnet_destroy);
  NativeContext context{vm.get(), studio_};
  jsonnet_max_stack(vm.get(), kMaxStackFrames);
  jsonnet_gc_min_objects(vm.get(), kObjectsBeforeCollecting);
  jsonnet_jpath_add(vm.get(), import_folder_.c_str());
  jsonnet_native_callback(vm.get(), "speechSeconds", SpeechSeconds, &context, kSpeechFields);

  int failed = 0;
  // The text belongs to the VM's allocator and must be freed through it, which works because
  // `result` is declared after `vm` and so destroyed first. On failure the same buffer holds the
  // error message.
  const auto result = Own(jsonnet_evaluate_file(vm.get(), unit.c_str(), &failed),
                          [&](char* text) { jsonnet_realloc(vm.get(), text, 0); });
  if (failed) throw std::runtime_error(result.get());
  return result.get();
}

}  // namespace content_builder
