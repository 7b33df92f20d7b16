#pragma once

#include <set>
#include <string>
#include <string_view>

#include "app/script/script.h"

namespace engine {
class SceneObject;
}

namespace app {

/// What a step aims at: the tail of an active object's path, or a text on screen.
struct Target {
  /// Null when nothing active matches.
  engine::SceneObject* Find() const;

  std::string words;
  bool by_text = false;
};

/// A step as it runs: hands out its words one by one, and takes its failure. A word that is missing or malformed fails
/// the step and reads as empty or 0.
class StepRun {
 public:
  StepRun(const Step& step, const std::set<std::string>& logged) : logged(logged), step_(step) {}

  bool AtEnd() const { return next_ == step_.words.size(); }
  /// Takes the next word if it is this one.
  bool Take(std::string_view keyword);
  std::string Word();
  float Number();
  Target NextTarget();
  /// The next target's object; null, and the step has failed, when it is not shown.
  engine::SceneObject* NextObject();

  /// The first reason holds.
  void Fail(std::string reason);
  const std::string& failure() const { return failure_; }

  /// The texts that the script asks about and that the log has held so far.
  const std::set<std::string>& logged;

 private:
  const Step& step_;
  std::size_t next_ = 0;
  std::string failure_;
};

}  // namespace app
