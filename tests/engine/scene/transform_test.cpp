/*
 * Places objects in a tree and checks how positions, turns and scales pass from parent to child,
 * and how the tree keeps its order. Setters with Local in their name work relative to the parent,
 * while the plain getters answer in world terms.
 */
#include "support/world_fixture.h"

namespace engine {
namespace {

using namespace testing_support;

void ExpectNear(Vec3 actual, Vec3 expected) {
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-4) << axis;
}

using TransformTest = WorldTest;

TEST_F(TransformTest, AChildFollowsItsParentAndKeepsItsPlaceWhenAsked) {
  SceneObject& parent = CreateObject("Parent");
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalEuler({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  SceneObject& child = CreateObject("Child", &parent);
  child.SetLocalPosition({0, 0, 1});

  // The child's (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and moved by
  // 10, giving 12.
  ExpectNear(child.Position(), {12, 0, 0});
  ExpectNear(child.Euler(), {0, 90, 0});
  ExpectNear(child.WorldScale(), {2, 2, 2});
  ExpectNear(parent.ToLocalPoint(child.Position()), {0, 0, 1});
  ExpectNear(child.Forward(), {1, 0, 0});

  const unsigned version = child.TransformVersion();
  parent.SetLocalPosition({0, 5, 0});
  // The child itself was not touched, so its version must also change when an ancestor moves.
  EXPECT_NE(child.TransformVersion(), version);
  ExpectNear(child.Position(), {2, 5, 0});

  // With true the world place is kept and the local values are rewritten; without it, as below,
  // the local values stay and the child moves.
  child.SetParent(nullptr, true);
  ExpectNear(child.Position(), {2, 5, 0});
  ExpectNear(child.LocalScale(), {2, 2, 2});
  child.SetParent(&parent);
  ExpectNear(child.LocalPosition(), {2, 5, 0});
  EXPECT_EQ(parent.Child(0), &child);

  // A flat parent has no inverse; its children still find their way back.
  parent.SetLocalScale({0, 1, 1});
  ExpectNear(parent.ToLocalPoint(parent.ToWorldPoint({0, 3, 4})), {0, 3, 4});
}

TEST_F(TransformTest, TheTreeRefusesLoopsAndKeepsTheOrderAsked) {
  SceneObject& top = CreateObject("Top");
  SceneObject& a = CreateObject("A", &top);
  SceneObject& b = CreateObject("B", &top);
  // A already lies below Top, so this would close a loop; the call leaves Top without a parent.
  top.SetParent(&a);
  EXPECT_EQ(top.Parent(), nullptr);
  b.SetSiblingIndex(0);
  EXPECT_EQ(top.Child(0), &b);
  EXPECT_EQ(a.SiblingIndex(), 1);
  b.SetAsLastSibling();
  EXPECT_EQ(top.Child(1), &b);
  EXPECT_EQ(top.Child(5), nullptr);
  EXPECT_EQ(b.Path(), "Top/B");
  EXPECT_TRUE(b.IsBelow(top));
  EXPECT_FALSE(top.IsBelow(b));
}

}  // namespace
}  // namespace engine
