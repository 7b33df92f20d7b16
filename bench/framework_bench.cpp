/*
 * Times two everyday paths of the game framework: an event sent through the bus to many listeners,
 * and a text looked up by its key. Each benchmark builds its world and data before the loop, so an
 * iteration is one dispatch or one lookup.
 */
#include <benchmark/benchmark.h>

#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/localization/localization_manager.h"

namespace {

using namespace game;

class Hearer final : public engine::Component {
 public:
  // Listeners are registered by method name, so this name must stay the same as the one given to
  // AddEventListener below.
  static void Describe(engine::Type<Hearer>& type) { type.Method("Hear", &Hearer::Hear); }
  void Hear(const GameEvent& event) { heard += event.myCustomEventVar1; }
  int heard = 0;
};

/// One event to the 100 objects that listen to it, as a level's screens and actors might.
void DispatchToAHundredListeners(benchmark::State& state) {
  engine::World world({});
  EventManager& bus = engine::CreateObject("Bus").Add<EventManager>();
  for (int index = 0; index < 100; ++index) {
    engine::SceneObject& listener = engine::CreateObject("Listener");
    listener.Add<Hearer>();
    bus.AddEventListener("Ping", &listener, "Hear");
  }
  const GameEvent event("Ping", 1);
  for (auto _ : state) bus.DispatchEvent(event);
}
BENCHMARK(DispatchToAHundredListeners)->Unit(benchmark::kMicrosecond);

/// A lookup in a language of 2,000 texts, by a key in another letter case.
void LookUpOneOf2000Texts(benchmark::State& state) {
  engine::World world({});
  LocalizationManager& manager = engine::CreateObject("Texts").Add<LocalizationManager>();
  Language& language = manager.languages.emplace_back();
  language.languageID = 1;
  for (int index = 0; index < 2000; ++index) {
    const std::string key = fmt::format("Level{}_Line{}", index / 100, index);
    // The index stored under the lower-case key must be the pair's position in the list, so both
    // are added in the same pass. For 250, "level2_line250" leads to entry 250, and the loop asks
    // for it as "LEVEL2_LINE250".
    language.places.try_emplace(engine::ToLower(key), index);
    language.textKeyValueList.push_back({key, "Some text of a line"});
  }
  int index = 0;
  for (auto _ : state) {
    // Building the key is part of the measured time.
    benchmark::DoNotOptimize(manager.GetTextByLanguage(fmt::format("LEVEL{}_LINE{}", index / 100, index), 1));
    index = (index + 1) % 2000;
  }
}
BENCHMARK(LookUpOneOf2000Texts)->Unit(benchmark::kMicrosecond);

}  // namespace
