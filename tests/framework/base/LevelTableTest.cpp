/*
 * Checks the level table in both directions, from experience to level and back.
 */
#include <gtest/gtest.h>

#include "framework/base/LevelTable.h"

namespace MPLOGIC_JKQ {

TEST(LevelTable, ALevelLastsThroughItsThreshold) {
  // A threshold is the last experience of its level: 90 is still level 1, 91 is level 2. Level 100
  // has no threshold.
  const std::pair<std::int64_t, int> cases[] = {{-5, 1},        {90, 1},           {91, 2},
                                                {31000000, 66}, {12461556538, 99}, {12461556539, 100}};
  for (const auto& [experience, level] : cases) EXPECT_EQ(GetLevelByExp(experience), level) << experience;
  EXPECT_EQ(GetExpByLevel(1), 90);
  EXPECT_EQ(GetExpByLevel(99), 12461556538);
  EXPECT_EQ(GetExpByLevel(0), -1);
  EXPECT_EQ(GetExpByLevel(100), -1);
}

}  // namespace MPLOGIC_JKQ
