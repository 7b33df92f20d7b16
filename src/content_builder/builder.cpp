/*
 * Builds the content in three stages: evaluate the units and merge them, plan every output with
 * its recipe, then let the folder make what has changed. A recipe is a string that holds or
 * identifies everything a file depends on, so comparing recipes is enough to skip work. The
 * lambdas that make files run only in the last stage and refer to the merged content, which must
 * not change once planning has begun. Problems are gathered along the way, so one bad entry does
 * not stop the others.
 */
#include "content_builder/builder.h"

#include <ranges>

#include "content_builder/content.h"
#include "content_builder/language_files.h"
#include "content_builder/output_folder.h"
#include "content_builder/sound/banks.h"
#include "content_builder/sound/sound_studio.h"
#include "content_builder/support/formats.h"
#include "content_builder/unit_evaluator.h"
#include "content_builder/video/film.h"

namespace content_builder {
namespace {

constexpr char kBytesField[] = "$bytes";

// Within a run the int32 numbers come before the float32 ones, whatever order the unit has them
// in; mixed layouts need several runs. [{"int32": [1, 2]}, {"float32": [0.5]}] gives 12 bytes: two
// integers, then the float.
std::string PackNumbers(const Json& runs) {
  std::string bytes;
  for (const Json& run : runs) {
    AllowFields(run, {"int32", "float32"});
    for (const Json& number : run.value("int32", Json::array())) AppendBytes(bytes, number.get<int32_t>());
    for (const Json& number : run.value("float32", Json::array())) AppendBytes(bytes, number.get<float>());
  }
  return bytes;
}

/// One build: evaluates the units, plans every output file, then writes those that are out of date.
class Builder {
 public:
  explicit Builder(const BuildOptions& options)
      : options_(options),
        cache_(options.cache, options.builder_version),
        studio_(options.sources / "recordings", cache_),
        folder_(options.output, cache_) {}

  BuildReport Run() {
    ReadUnits();
    PlanLanguageFiles(content_.texts, folder_, problems_);
    PlanBanks(content_.banks, studio_, folder_, problems_);
    // Comes before the units' own files: the folder keeps the first plan for a path, so in a clash
    // it is the unit's entry that is reported.
    PlanSourceFolders();
    PlanEach(content_.files, &Builder::FileOutput);
    PlanEach(content_.videos, &Builder::VideoOutput);
    for (const auto& bundle : content_.bundles) {
      // A bundle without entries gives no file.
      if (bundle.second.empty()) continue;
      problems_.Attempt(bundle.first, [&] { folder_.Plan(bundle.first, BundleOutput(bundle.first, bundle.second)); });
    }
    const int written = folder_.Update(problems_);
    return {written, problems_.Messages()};
  }

 private:
  void ReadUnits() {
    const UnitEvaluator evaluator(options_.sources, cache_, studio_);
    std::map<std::string, Json> units;
    std::vector<Job> jobs;
    for (const fs::path& name : FilesBelow(options_.units)) {
      if (name.extension() != ".jsonnet") continue;
      const fs::path path = options_.units / name;
      // The map keeps its elements in place as it grows, so each job can hold a reference to its
      // own slot. A unit that fails to evaluate stays an empty object and adds nothing.
      Json& unit = units[path] = Json::object();
      jobs.push_back({path, [&evaluator, &unit, path] { unit = evaluator.Evaluate(path); }});
    }
    problems_.AttemptInParallel(jobs);
    // Merged one by one in the order of the paths, so which of two contradicting entries is kept
    // does not depend on the timing of the jobs.
    for (auto& unit : units) problems_.Attempt(unit.first, [&] { content_.Add(unit.second, unit.first, problems_); });
  }

  void PlanSourceFolders() {
    for (fs::path name : FilesBelow(options_.sources / "pictures")) {
      if (name.extension() != ".svg") continue;
      // Has to be taken before replace_extension below, which changes name itself.
      const fs::path source = options_.sources / "pictures" / name;
      folder_.Plan("Resources/Pictures" / name.replace_extension(".png"), PictureOutput(source, ReadFile(source)));
    }
    for (const fs::path& name : FilesBelow(options_.sources / "shaders")) {
      const fs::path source = options_.sources / "shaders" / name;
      folder_.PlanText("Resources/Shaders" / name, source, ReadFile(source));
    }
  }

  void PlanEach(const Entries& entries, Output (Builder::*output_of)(const Entry&) const) {
    for (const Entry& entry : entries | std::views::values) {
      problems_.Attempt(entry.origin, [&] { folder_.Plan(entry.name, (this->*output_of)(entry)); });
    }
  }

  // The recipe serves twice: the folder compares it to see whether the file is out of date, and
  // the cache finds the finished result by it.
  Output CachedOutput(const std::string& origin, const std::string& recipe, const Cache::Maker& make) const {
    return {origin, recipe, [this, recipe, make] { return ReadFile(cache_.File(recipe, make)); }};
  }

  Output PictureOutput(const std::string& origin, const std::string& svg) const {
    // The leading word keeps pictures and videos apart in the cache they share.
    return CachedOutput(origin, "picture " + svg, [svg] { return RasteriseSvg(svg); });
  }

  Output VideoOutput(const Entry& video) const {
    // The hash covers the recordings as a whole, so a change to them renews the videos too.
    return CachedOutput(video.origin, "video " + video.value.dump() + studio_.RecordingsHash(),
                        [this, &video] { return EncodeFilm(video.value, studio_); });
  }

  Output FileOutput(const Entry& file) const {
    const Json& value = file.value;
    // The value is the SVG source, which is drawn as a PNG.
    if (file.name.ends_with(".png")) return PictureOutput(file.origin, value.get<std::string>());
    if (file.name.ends_with(".wav")) {
      // Refers to the value inside content_, which outlives the plan's use of it.
      return {file.origin, studio_.Identity(value), [this, &value] { return ReadFile(studio_.WaveFile(value)); }};
    }
    // A string is written as it is, an object with $bytes as packed numbers, and other values as
    // JSON text.
    const std::string bytes = value.is_string()             ? value.get<std::string>()
                              : value.contains(kBytesField) ? PackNumbers(value[kBytesField])
                                                            : value.dump();
    return {file.origin, bytes, [bytes] { return bytes; }};
  }

  // Plans one zip file. A part that fails is reported under its own origin and the rest of the
  // bundle is still planned.
  Output BundleOutput(const std::string& path, const Entries& entries) {
    Output bundle{path};
    std::map<std::string, Output> parts;
    for (const Entry& entry : entries | std::views::values) {
      problems_.Attempt(entry.origin, [&] {
        if (!StaysInside(entry.name)) throw std::runtime_error("the name leads out of the bundle");
        const Output& part = parts[entry.name] = FileOutput(entry);
        // The hash stands for the part's whole recipe, so the bundle's recipe stays short yet
        // changes when a part is changed, added or renamed.
        bundle.recipe += entry.name + Hash(part.recipe);
        // Lets the folder make the parts in parallel ahead of the zip. Their bytes are dropped,
        // but cached results are then ready when the bundle asks again.
        bundle.preparations.push_back({part.origin, part.make});
      });
    }
    bundle.make = [parts = std::move(parts)] {
      std::map<std::string, std::string> files;
      for (const auto& [name, part] : parts) files[name] = part.make();
      return Zip(files);
    };
    return bundle;
  }

  const BuildOptions& options_;
  // Must stay above studio_ and folder_: members are constructed in this order, and both are given
  // the cache.
  Cache cache_;
  SoundStudio studio_;
  OutputFolder folder_;
  Content content_;
  Problems problems_;
};

}  // namespace

BuildReport Build(const BuildOptions& options) { return Builder(options).Run(); }

}  // namespace content_builder
