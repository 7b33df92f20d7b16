#pragma once

#include <map>
#include <string>

#include "engine/graph/graph_node.h"

namespace engine {

/// A script made of data: lists of steps that named events set going. See docs/graphs.md.
class Graph final : public Component {
 public:
  static void Describe(Type<Graph>& type);
  /// Sends "Start".
  void OnStart() override;
  /// Ends every flow.
  void OnDisable() override;
  void CheckContent() override;

  /// The first running graph of the scene, or null.
  static Graph* First();
  void OnEnable() override;

  /// Runs the event's steps up to their first wait, and releases the flows that are waiting for it. An event that
  /// nothing listens to is harmless. A disabled graph ignores all events.
  void SendEvent(const std::string& event);
  /// How often the event has been received.
  int TimesReceived(const std::string& event) const;
  /// A callback that sends the event; every one for the same event is equal.
  Callback<> Handler(const std::string& event);

  /// Starts a flow of its own.
  void StartFlow(const GraphSteps& steps);
  /// Runs the steps as a part of the calling flow.
  Routine RunSteps(const GraphSteps& steps);
  void CheckSteps(const GraphSteps& steps);

  std::map<std::string, Value> variables;
  std::map<std::string, GraphSteps> events;

 private:
  std::map<std::string, int> received_;
  std::map<std::string, Callback<>> handlers_;
  int depth_ = 0;
};

}  // namespace engine
