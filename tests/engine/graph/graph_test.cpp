/*
 * Runs graphs of steps written as JSON against a small Lamp component and checks when each step
 * takes effect. Make spawns a house that carries the graph, with the lamp as its child; the tests
 * then send events, run frames and call the lamp's stored callback. What the steps did is read
 * back from the lamp's level and log and from the graph's variables. The last test takes its graph
 * from a content folder instead.
 */
#include "engine/graph/graph.h"

#include "engine/graph/register.h"
#include "engine/scene/asset.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using namespace testing_support;

/// What the graphs below work on.
class Lamp final : public Component {
 public:
  static void Describe(Type<Lamp>& type) {
    // Steps use the name given here, not the C++ one: a step named "Describe" calls Text.
    type.Field("level", &Lamp::level)
        .Method("Dim", &Lamp::Dim)
        .Method("OnDark", &Lamp::OnDark)
        .Method("Describe", &Lamp::Text);
  }
  // Writes to the log and leaves level alone, so a MemberNode on "Dim" never affects what IsBright
  // sees, unlike the DimBy node.
  void Dim(float to) { log += fmt::format("dim {} ", to); }
  // Holds one callback at a time: a second call replaces the first, and the callback runs only
  // when a test calls dark.
  void OnDark(Callback<> then) { dark = then; }
  std::string Text(int times) const { return fmt::format("lit {}", times); }

  float level = 0;
  std::string log;
  Callback<> dark;
};

/// A game's own nodes, on the three bases.
struct DimBy final : ActionNode<Lamp&, float> {
  void Invoke(Lamp& lamp, float step) override { lamp.level -= step; }
};
struct IsBright final : FunctionNode<bool, Lamp*> {
  // Takes a pointer where the other two nodes take a reference, so it can answer false for a lamp
  // that is not there.
  bool Invoke(Lamp* lamp) override { return lamp && lamp->level > 0.5f; }
};
struct BurnOut final : LatentNode<Lamp&> {
  // The flow goes on only when done is called, and here the lamp keeps it until a test calls dark.
  void Invoke(Callback<> done, Lamp& lamp) override { lamp.OnDark(done); }
};

class GraphTest : public WorldTest {
 protected:
  // The JSON names these types in its "type" entries, so they are added before a test calls Make.
  GraphTest() {
    RegisterGraphTypes(world.types);
    world.types.Add<Lamp, DimBy, IsBright, BurnOut>();
  }

  /// A graph with the events of `events` (a JSON object) on an object that holds the lamp.
  Graph& Make(std::string_view events, std::string_view variables = "{}") {
    // Doubled braces come out of fmt::format as single ones. The two plain {} take the variables
    // first and then the events, the reverse of the order of Make's parameters.
    SceneObject& house = Spawn(fmt::format(R"({{"name": "House", "children": [
        {{"name": "Lamp", "components": [{{"type": "Lamp"}}]}}],
        "components": [{{"type": "Graph", "variables": {}, "events": {}}}]}})",
                                           variables, events));
    lamp = house.Find<Lamp>("Lamp");
    return *house.Get<Graph>();
  }

  // Set by Make, so a test can use it only after that call.
  Ref<Lamp> lamp;
};

TEST_F(GraphTest, StartRunsAtOnceUpToTheFirstWaitAndEventsKeepTheirOwnFlows) {
  // A MemberNode calls a method or, given a value after the target, writes a field; a VariableNode
  // with inputs writes its variable and without them reads it. The first Knock makes knocks 0 + 1
  // = 1, which is not greater than 1, so "otherwise" dims by 0.8; the second makes it 2 and dims
  // by 0.2.
  Graph& graph = Make(R"({
      "Start": [{"type": "MemberNode", "name": "level", "inputs": ["Lamp", 0.5]},
                {"type": "WaitNode", "inputs": [1]},
                {"type": "MemberNode", "name": "Lamp.level", "inputs": ["Lamp", 1]}],
      "Knock": [{"type": "VariableNode", "name": "knocks", "inputs": [
                  {"type": "OperatorNode", "op": "Add", "inputs": [{"type": "VariableNode", "name": "knocks"}, 1]}]},
                {"type": "BranchNode", "inputs": [
                    {"type": "OperatorNode", "op": "Greater", "inputs": [{"type": "VariableNode", "name": "knocks"}, 1]}],
                  "steps": [{"type": "MemberNode", "name": "Dim", "inputs": ["Lamp", 0.2]}],
                  "otherwise": [{"type": "MemberNode", "name": "Dim", "inputs": ["$Lamp", 0.8]}]}]})",
                      R"({"knocks": 0})");
  RunFrames();
  EXPECT_EQ(lamp->level, 0.5f);
  graph.SendEvent("Knock");
  EXPECT_EQ(lamp->log, "dim 0.8 ") << "an event runs at once";
  graph.SendEvent("Knock");
  graph.SendEvent("Nobody listens");
  EXPECT_EQ(lamp->log, "dim 0.8 dim 0.2 ");
  EXPECT_EQ(graph.variables["knocks"], Value(2));
  // Carries the Start flow past its one-second wait, which the Knock events in between did not
  // disturb.
  RunSeconds(1.1);
  EXPECT_EQ(lamp->level, 1);
}

TEST_F(GraphTest, WaitsForConditionsEventsCallbacksAndLatentNodes) {
  // Each Dim has its own number, so the log shows how far the single flow has come. The AwaitNode
  // offers its steps a variable "resume", the callback that lets the flow go on, and here OnDark
  // stores it in the lamp.
  Graph& graph = Make(R"({
      "Start": [{"type": "WaitUntilNode", "inputs": [{"type": "IsBright", "inputs": ["Lamp"]}]},
                {"type": "MemberNode", "name": "Dim", "inputs": ["Lamp", 1]},
                {"type": "WaitEventNode", "inputs": ["Knock"]},
                {"type": "MemberNode", "name": "Dim", "inputs": ["Lamp", 2]},
                {"type": "AwaitNode", "steps": [
                    {"type": "MemberNode", "name": "OnDark", "inputs": ["Lamp", {"type": "VariableNode", "name": "resume"}]}]},
                {"type": "MemberNode", "name": "Dim", "inputs": ["Lamp", 3]},
                {"type": "BurnOut", "inputs": ["Lamp"]},
                {"type": "MemberNode", "name": "Dim", "inputs": ["Lamp", 4]}]})");
  RunSeconds(0.2);
  EXPECT_EQ(lamp->log, "");
  // Above the 0.5 that IsBright asks for, so the WaitUntilNode lets the flow through.
  lamp->level = 1;
  RunFrames(2);
  EXPECT_EQ(lamp->log, "dim 1 ");
  graph.SendEvent("Knock");
  RunFrames(2);
  EXPECT_EQ(lamp->log, "dim 1 dim 2 ");
  RunSeconds(0.2);
  EXPECT_EQ(lamp->log, "dim 1 dim 2 ") << "until the callback that the method was given is called";
  lamp->dark();
  RunFrames(2);
  EXPECT_EQ(lamp->log, "dim 1 dim 2 dim 3 ");
  // This is another callback than the one called before: BurnOut has since put its own done in the
  // lamp.
  lamp->dark();
  RunFrames(2);
  EXPECT_EQ(lamp->log, "dim 1 dim 2 dim 3 dim 4 ");
}

TEST_F(GraphTest, FramesLoopsAndCallbacksRunAsTheirOwnFlows) {
  Graph& graph = Make(R"({
      "Begin": [{"type": "WhileNode", "inputs": [{"type": "IsBright", "inputs": ["Lamp"]}],
                 "steps": [{"type": "DimBy", "inputs": ["Lamp", 0.1]}]},
                {"type": "MemberNode", "name": "OnDark", "inputs": ["Lamp", {"type": "CallbackNode", "steps": [
                    {"type": "MemberNode", "name": "Dim", "inputs": ["Lamp", 5]},
                    {"type": "SendNode", "inputs": ["Lit"]}]}]},
                {"type": "DuringNode", "inputs": [0.5], "steps": [
                    {"type": "VariableNode", "name": "last", "inputs": [{"type": "VariableNode", "name": "progress"}]}]}],
      "Lit": [{"type": "VariableNode", "name": "text", "inputs": [
                {"type": "MemberNode", "name": "Describe", "inputs": ["Lamp", 3]}]}]})",
                      "{}");
  // The rounds leave 0.75, 0.65, 0.55 and 0.45. Starting at 0.85 keeps every value well away from
  // the limit of 0.5, where rounding could add or drop a round.
  lamp->level = 0.85f;
  graph.SendEvent("Begin");
  EXPECT_NEAR(lamp->level, 0.75f, 1e-5f) << "one round at once";
  RunFrames(3);
  EXPECT_NEAR(lamp->level, 0.45f, 1e-5f) << "then one a frame, until the condition fails";
  RunSeconds(0.6);
  EXPECT_EQ(graph.variables["last"], Value(1.0)) << "the last round has no time left";
  // Runs the steps of the CallbackNode, long after the step that handed them to the lamp: Dim logs
  // 5, and the event sent next starts "Lit".
  lamp->dark();
  EXPECT_EQ(lamp->log, "dim 5 ");
  EXPECT_EQ(graph.TimesReceived("Lit"), 1);
  EXPECT_EQ(graph.variables["text"], Value("lit 3")) << "a method's result is a value";
}

TEST_F(GraphTest, AMissingTargetSkipsTheStepAndADisabledGraphHearsNothing) {
  expect_faults = true;
  Graph& graph = Make(R"({
      "Start": [{"type": "DimBy", "inputs": ["Nowhere", 1]},
                {"type": "MemberNode", "name": "level", "inputs": [{"type": "FindNode", "inputs": ["Nowhere"]}, 3]},
                {"type": "MemberNode", "name": "level", "inputs": ["Lamp", 2]},
                {"type": "WaitNode", "inputs": [1]},
                {"type": "MemberNode", "name": "level", "inputs": ["Lamp", 3]}],
      "Knock": [{"type": "MemberNode", "name": "Dim", "inputs": ["Lamp", 1]}]})");
  RunFrames();
  EXPECT_EQ(lamp->level, 2);
  graph.SetEnabled(false);
  // Longer than the one-second wait in Start, so a flow that had survived would have set the level
  // to 3.
  RunSeconds(1.5);
  EXPECT_EQ(lamp->level, 2) << "disabling ends the flows";
  // An event sent to a disabled graph is lost, not kept: after enabling, the log holds one "dim 1
  // " for the one later Knock.
  graph.SendEvent("Knock");
  EXPECT_EQ(lamp->log, "");
  graph.SetEnabled(true);
  graph.SendEvent("Knock");
  EXPECT_EQ(lamp->log, "dim 1 ");
}

class GraphContentTest : public WorldTest {
 protected:
  GraphContentTest() : WorldTest(BuildFolder() + "/engine-test-content") {
    RegisterGraphTypes(world.types);
    world.types.Add<Lamp>();
  }
};

TEST_F(GraphContentTest, AGraphWrittenAsAListOfStepsRunsThem) {
  const Template* porch_template = FindAsset<Template>("Graphs/Porch");
  ASSERT_TRUE(porch_template);
  SceneObject& porch = *Instantiate(porch_template->object);
  RunFrames();
  const Ref<SceneObject> lamp = porch.Find("Lamp");
  EXPECT_TRUE(lamp->IsActive());
  RunSeconds(1);
  // The level is still on its way to 1 here, and the tolerance allows for a few frames more or
  // less.
  EXPECT_NEAR(lamp->Get<Lamp>()->level, 0.5f, 0.05f);
  RunSeconds(1);
  EXPECT_EQ(lamp->Get<Lamp>()->level, 1);
  porch.Get<Graph>()->SendEvent("Knock");
  RunFrames(2);
  EXPECT_EQ(lamp->Get<Lamp>()->log, "dim 0.5 ");
  EXPECT_FALSE(lamp->IsActive());
}

}  // namespace
}  // namespace engine
