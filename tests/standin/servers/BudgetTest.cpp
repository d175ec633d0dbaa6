#include <gtest/gtest.h>

#include "standin/core/Budget.h"

namespace test {
namespace {

using standin::BudgetShare;
using standin::SharedBudget;

// A sender that would grow past what is left pays for it alone: it holds nothing at once, while a client that asks for
// no more than it holds goes on, however little is left.
TEST(Budget, OnlyAHolderThatGrowsPastWhatIsLeftIsRefused) {
  SharedBudget budget(16);
  BudgetShare first(budget), second(budget), grower(budget), quiet(budget);
  ASSERT_TRUE(first.Hold(10));
  ASSERT_TRUE(second.Hold(6));

  EXPECT_FALSE(grower.Hold(1));
  EXPECT_EQ(grower.Bytes(), 0u);
  EXPECT_EQ(budget.Held(), 16u);
  EXPECT_TRUE(quiet.Hold(0));
  EXPECT_TRUE(second.Hold(6));

  EXPECT_FALSE(second.Hold(7));
  EXPECT_EQ(budget.Held(), 10u);
  EXPECT_TRUE(grower.Hold(6));
}

TEST(Budget, WhatAHolderLetsGoIsBackAtOnce) {
  SharedBudget budget(16);
  BudgetShare kept(budget);
  ASSERT_TRUE(kept.Hold(8));
  {
    BudgetShare gone(budget);
    ASSERT_TRUE(gone.Hold(8));
    EXPECT_TRUE(kept.Hold(2));
    gone.Release();
    EXPECT_EQ(budget.Held(), 2u);
    EXPECT_TRUE(gone.Hold(14));
  }
  EXPECT_EQ(budget.Held(), 2u);
}

}  // namespace
}  // namespace test
