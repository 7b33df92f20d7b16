/*
 * Checks how callbacks compare, fall silent with their owner and bear being changed while they
 * run. The tests bind methods and lambdas to Owner objects, or make callbacks with Outliving,
 * which takes no owner, then call them and compare what was recorded. Resetting an owning pointer
 * plays the owner that dies first.
 */
#include "engine/core/callback.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

struct Owner : Object {
  void Hear() { heard.push_back("hear"); }
  void Other() { heard.push_back("other"); }
  std::vector<std::string> heard;
};

TEST(CallbackTest, EqualByOwnerAndMethodAndQuietOnceTheOwnerIsGone) {
  auto owner = std::make_unique<Owner>();
  Owner other;
  const Callback<> hear{owner.get(), &Owner::Hear};
  EXPECT_EQ(hear, (Callback<>{owner.get(), &Owner::Hear}));
  EXPECT_NE(hear, (Callback<>{owner.get(), &Owner::Other}));
  EXPECT_NE(hear, (Callback<>{&other, &Owner::Hear}));
  // A copy equals its source, but a second empty lambda on the same owner is a different callback.
  const Callback<> lambda{owner.get(), [] {}};
  EXPECT_EQ(lambda, Callback<>(lambda));
  EXPECT_NE(lambda, (Callback<>{owner.get(), [] {}}));

  EXPECT_TRUE(hear);
  owner.reset();
  EXPECT_FALSE(hear);
  hear();
}

TEST(CallbackTest, AListBearsChangesWhileItRuns) {
  Owner keeper;
  auto leaver = std::make_unique<Owner>();
  std::vector<std::string> order;
  CallbackList<> list;
  const Callback<> removed = Callback<>::Outliving([&] { order.push_back("removed"); });
  list.Add(Callback<>::Outliving([&] {
    order.push_back("first");
    list.Remove(removed);
    leaver.reset();
    list.Add(Callback<>::Outliving([&] { order.push_back("added"); }));
  }));
  list.Add(removed);
  list.Add({leaver.get(), [&] { order.push_back("orphan"); }});
  list.Add({&keeper, [&] { order.push_back("last"); }});
  // In this run the removed and orphaned entries are skipped at once, while the added one waits
  // for the next run.
  list();
  EXPECT_THAT(order, ElementsAre("first", "last"));
  order.clear();
  list();
  EXPECT_THAT(order, ElementsAre("first", "last", "added"));
}

TEST(CallbackTest, ACallbackThatClearsItselfFinishesItsRun) {
  std::vector<int> seen;
  Callback<int> callback;
  callback = Callback<int>::Outliving([&](int value) {
    // This clears the variable that holds the running lambda, yet the next line must still reach
    // the captures.
    callback = nullptr;
    seen.push_back(value);
  });
  callback(7);
  callback(8);
  EXPECT_THAT(seen, ElementsAre(7));
}

}  // namespace
}  // namespace engine
