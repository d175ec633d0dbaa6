/*
 * Checks the generator's fixed sequence, with the caller's state and the shared one.
 */
#include <gtest/gtest.h>

#include "framework/codec/MpRand.h"

using MPINTERFACE::mp_rand;
using MPINTERFACE::mp_srand;

TEST(MpRand, OwnAndSharedStatesGiveTheSameSequenceApart) {
  int own = 0;
  mp_srand(1, &own);
  mp_srand(1);
  for (const int expected : {41, 18467, 6334}) {
    EXPECT_EQ(mp_rand(&own), expected);
    EXPECT_EQ(mp_rand(), expected);
  }
}

TEST(MpRand, StateIsThePlainRecurrence) {
  int state = 0;
  // The state goes from 0 to 2531011, and 2531011 / 65536 gives 38.
  EXPECT_EQ(mp_rand(&state), 38);
  EXPECT_EQ(state, 2531011);
}
