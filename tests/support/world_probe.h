#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// What the probes have seen, in order: "wake A", "frame B", ...
struct Diary {
  std::vector<std::string> lines;

  std::vector<std::string> Take() { return std::exchange(lines, {}); }
  /// Without the per-frame calls.
  std::vector<std::string> TakeEvents() {
    std::vector<std::string> events = Take();
    std::erase_if(events, [](const std::string& line) {
      return line.starts_with("step ") || line.starts_with("frame ") || line.starts_with("after ") ||
             line.starts_with("overlay ");
    });
    return events;
  }
};

inline Diary& Notes() { return RunWide<Diary>(); }

/// Writes each call it gets, with its object's name, and runs `react` on those it is told to.
class Probe : public Component {
 public:
  static void Describe(Type<Probe>& type) {
    type.Field("Label", &Probe::Label)
        .Field("Friend", &Probe::Friend)
        .Method("Note", &Probe::Note)
        .Method("Count", &Probe::Count)
        .Method(
            "Called", +[](Probe& probe) { probe.Note("delayed call"); });
  }

  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void AfterFrame() override { Note("after"); }
  void OnOverlay() override { Note("overlay"); }
  void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnQuit() override { Note("quit"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  void Note(std::string what) {
    Notes().lines.push_back(what + " " + object().name);
    if (react && what == react_to) react(*this);
  }
  void Count() { ++count; }

  std::string Label;
  Ref<Probe> Friend;
  int count = 0;
  std::string react_to;
  std::function<void(Probe&)> react;
};

/// Starts before probes that are due with it.
class EarlyProbe final : public Probe {
 public:
  static void Describe(Type<EarlyProbe>& type) { type.Base<Probe>().StartRank(-1); }
};

/// Has no per-frame calls of its own.
class QuietProbe final : public Component {
 public:
  void OnStart() override { Notes().lines.push_back("start quiet"); }
};

}  // namespace engine
