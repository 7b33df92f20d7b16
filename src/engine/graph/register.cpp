/*
 * Adds the graph and its built-in node types to a registry.
 */
#include "engine/graph/register.h"

#include "engine/graph/flow_nodes.h"
#include "engine/graph/graph.h"
#include "engine/graph/value_nodes.h"

namespace engine {

void RegisterGraphTypes(TypeRegistry& types) {
  // A new built-in node type has to join this list to be registered here.
  types.Add<Graph, SequenceNode, BranchNode, WhileNode, DuringNode, AwaitNode, CallbackNode, WaitNode, WaitUntilNode,
            WaitEventNode, SendNode, HandlerNode, VariableNode, OperatorNode, FindNode, MemberNode>();
}

}  // namespace engine
