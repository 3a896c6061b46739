#include "diagonal_pass.h"

#include <gtest/gtest.h>

#include <cmath>

#include "headless_host.h"
#include "growth_loop.h"
#include "walker_geometry.h"

namespace velmora {
namespace {

using testing::HeadlessHost;

struct Diagonal : ::testing::Test {
  HeadlessHost host{800, 600};
  WindowState state;
  GeneratorContext ctx{state, host, Variant::PatternPart};

  void SetUp() override {
    state.swidth = 100;
    state.nsides = 8;
    state.complexy = 1;
    state.detailfz = 12;
    host.canvas().clearCanvas(kWhite);
  }

  bool atEdge() const {
    const double fa = std::floor(state.a), fb = std::floor(state.b);
    return fa <= 350 || fa >= 450 || fb <= 250 || fb >= 350;
  }
};

TEST_F(Diagonal, AStraightWalkDotsOnlyTheRingAndEndsAtTheEdge) {
  // velocity, turn and every turnStep (0.5, 0.25): after the first step the
  // lead walks by (1, 0.5) along a straight line from the centre.
  for (int draw = 0; draw < 9; ++draw) host.scripted().push({0.2f, 0.5f, 0.25f});
  DiagonalPass(ctx);
  EXPECT_TRUE(atEdge());
  EXPECT_LT(ctx.passSteps, passStepLimit);
  Canvas& c = host.canvas();
  EXPECT_EQ(c.readPixel(400, 300), kOutlineColour) << "the first step's eight dots on the centre";
  // The last step dots its ring before the pass ends: R1 is the lead turned
  // 45 degrees, and it stays the lead walker's rotation.
  const Point r1 = ringPoint(ctx, 1);
  EXPECT_EQ(c.readPixel(r1.x, r1.y), kOutlineColour);
  const double u = state.a - 400, v = state.b - 300;
  EXPECT_NEAR(r1.x - 400, (u + v) / std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(r1.y - 300, (v - u) / std::sqrt(2.0), 1e-9);
  // The lead walker itself left no dot on its way.
  EXPECT_EQ(c.readPixel(state.a - 10, state.b - 5), kWhite);
}

TEST_F(Diagonal, EveryPassEndsAtTheEdgeOrAtTheStepLimit) {
  // Fancy shapes let turnStep point up, so some walks circle the centre.
  state.complexy = 2;
  state.detailfz = 5;
  int limited = 0;
  for (std::uint32_t seed = 1; seed <= 200 && limited == 0; ++seed) {
    HeadlessHost h(800, 600);
    h.canvas().clearCanvas(kWhite);
    h.scripted().fallBackTo(seed);
    GeneratorContext c(state, h, Variant::PatternPart);
    DiagonalPass(c);
    ASSERT_LE(c.passSteps, passStepLimit);
    if (c.passSteps == passStepLimit) {
      ++limited;
    } else {
      ASSERT_TRUE(atEdge()) << "seed " << seed;
    }
  }
  EXPECT_EQ(limited, 1) << "some walk circles until the step limit";
}

}  // namespace
}  // namespace velmora
