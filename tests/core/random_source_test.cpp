#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "random_source.h"
#include "scripted_random.h"

namespace velmora {
namespace {

TEST(RandomWhole, IsTheIntegerPartOfTTimesNPlusOne) {
  const float justBelowOne = 16777215.0f / 16777216.0f;
  struct Case {
    float t;
    double n;
    int whole;
  };
  const Case cases[] = {
      {0.0f, 2, 1},          {0.5f, 2, 2},          {0.4999999f, 2, 1},    {justBelowOne, 2, 2},
      {0.0f, 14, 1},         {justBelowOne, 14, 14}, {0.5f, 14, 8},        {justBelowOne, 7, 7},
      // The true-colour range 16777215: the top value gives white itself.
      {8388609.0f / 16777216.0f, 16777215, 8388609},
      {justBelowOne, 16777215, 16777215}, {0.0f, 16777215, 1}, {0.5f, 16777215, 8388608},
  };
  for (const Case& c : cases) {
    testing::ScriptedRandom s{c.t};
    EXPECT_EQ(randomWhole(s, c.n), c.whole) << c.t << " x " << c.n;
  }
}

TEST(ClockRandom, GivesFloatsInTheUnitIntervalOn24BitSteps) {
  ClockRandom r(12345);
  for (int i = 0; i < 200000; ++i) {
    const float t = r.next();
    ASSERT_GE(t, 0.0f);
    ASSERT_LT(t, 1.0f);
    const float scaled = t * 16777216.0f;
    ASSERT_EQ(scaled, std::floor(scaled));
  }
}

TEST(ClockRandom, ReseedingRepeatsTheSequenceAndOtherSeedsDiffer) {
  ClockRandom a(7), b(99);
  std::array<float, 16> first{};
  for (float& t : first) t = a.next();
  a.reseed(7);
  int differ = 0;
  for (float t : first) {
    EXPECT_EQ(a.next(), t);
    differ += b.next() != t;
  }
  EXPECT_GT(differ, 12);
}

TEST(ClockRandom, SpreadsEvenlyOverTheWholeRange) {
  // 14 buckets as the basic colour pick uses them; a chi-square far above
  // its 13 degrees of freedom would mean a biased source.
  ClockRandom r(20240);  // a fixed seed: the same draws on every run
  constexpr int kDraws = 140000;
  std::array<int, 14> counts{};
  for (int i = 0; i < kDraws; ++i) ++counts.at(static_cast<std::size_t>(randomWhole(r, 14) - 1));
  double chi = 0;
  for (int c : counts) chi += (c - kDraws / 14.0) * (c - kDraws / 14.0) / (kDraws / 14.0);
  EXPECT_LT(chi, 45.0);
}

TEST(SecondsSinceMidnight, IsWithinOneDay) {
  EXPECT_LT(secondsSinceMidnight(), 86400u + 1u);  // a leap second may give 86400
}

}  // namespace
}  // namespace velmora
