/*
 * Tests the steering vectors of a walker (velocity, turn and turn step) by feeding them numbers
 * from a ScriptedRandom, so that each expected vector can be traced by hand. The Steering fixture
 * shares one HeadlessHost, WindowState and single-shape GeneratorContext across its tests. Each
 * test pushes numbers, calls one function and then checks the vectors, and often how many numbers
 * were taken or are left. Exact float equality is used throughout, because the sums and quotients
 * are expected to be rounded to 32 bits.
 */
#include "steering.h"

#include <gtest/gtest.h>

#include <vector>

#include "headless_host.h"

namespace velmora {
namespace {

using testing::HeadlessHost;

struct Steering : ::testing::Test {
  HeadlessHost host{800, 600};
  WindowState state;
  // Binds to the fixture's own state and host, so a change to state or ctx.variant in a test is
  // seen by the functions under test.
  GeneratorContext ctx{state, host, Variant::SingleShape};
  testing::ScriptedRandom& random = host.scripted();

  void SetUp() override {
    state.swidth = 100;
    state.complexy = 1;
  }
};

void expectVec(Vec2f v, float x, float y) {
  EXPECT_EQ(v.x, x);
  EXPECT_EQ(v.y, y);
}

TEST(Components, SignedComponentChoosesItsSignFromTheFirstNumber) {
  struct Case {
    float r1, r2, expected;
  };
  // A first number of at least 0.5 gives r2 - 1, and a smaller one gives r2. For example, (0.5,
  // 0.25) gives -0.75 and (0.49999997, 0) gives 0. Either way both numbers are consumed.
  for (const Case& c : {Case{0.3f, 0.25f, 0.25f}, Case{0.5f, 0.25f, -0.75f}, Case{0.49999997f, 0.0f, 0.0f},
                        Case{0.5f, 0.0f, -1.0f}, Case{0.99999994f, 0.99999994f, 0.99999994f - 1.0f}}) {
    testing::ScriptedRandom random{c.r1, c.r2};
    EXPECT_EQ(signedComponent(random), c.expected) << c.r1 << " " << c.r2;
    EXPECT_EQ(random.left(), 0u);
  }
}

TEST(MaxNormalize, DividesByTheLargerMagnitude) {
  struct Case {
    Vec2f in, out;
  };
  // Each vector is divided by the larger of |x| and |y|. For example, (-3, 2) is divided by 3 to
  // give (-1, 2/3). A zero vector stays zero rather than dividing by zero.
  const Case cases[] = {
      {{0.5f, -0.25f}, {1, -0.5f}},  {{-0.25f, 0.5f}, {-0.5f, 1}}, {{0.4f, -0.4f}, {1, -1}},
      {{2, 1}, {1, 0.5f}},           {{1, 0.3f}, {1, 0.3f}},       {{-1, 1}, {-1, 1}},
      {{0, 0}, {0, 0}},              {{0.3f, 0}, {1, 0}},          {{0, -0.2f}, {0, -1}},
      {{-3, 2}, {-1, 2.0f / 3.0f}},
  };
  for (const Case& c : cases) {
    const Vec2f r = maxNormalize(c.in);
    EXPECT_EQ(r.x, c.out.x) << c.in.x << "," << c.in.y;
    EXPECT_EQ(r.y, c.out.y) << c.in.x << "," << c.in.y;
  }
}

TEST_F(Steering, SteerAddsTurnAgainWhileASumHasAZeroComponent) {
  ctx.velocity = {1, -0.5f};
  ctx.turn = {-1, 1};
  ctx.turnStep = {0.5f, 0.25f};
  steer(ctx);
  // (1, -0.5) + (-1, 1) = (0, 0.5): turn once more, (-1, 1.5), normalised.
  expectVec(ctx.velocity, -0.6666666865348816f, 1);
  // turn uses the step after velocity was steered: (-0.5, 1.25) normalised.
  expectVec(ctx.turn, -0.4f, 1);
}

TEST_F(Steering, SumsAndQuotientsAreRoundedTo32Bits) {
  ctx.velocity = {1.0f / 97.0f, 2.0f / 89.0f};
  ctx.turn = {0.3f, 0.45f};
  ctx.turnStep = {0.5f, 0.25f};
  steer(ctx);
  // (1/97 + 0.3, 2/89 + 0.45), which is about (0.3103, 0.4725), has no zero component, so no extra
  // turn is added. Dividing by the larger y gives y exactly 1.
  EXPECT_EQ(ctx.velocity.x, 0.656778336f);
  EXPECT_EQ(ctx.velocity.y, 1.0f);
  // The same sums taken in 64 bits round to a different float.
  const double wide = (double{1.0f / 97.0f} + 0.3f) / (double{2.0f / 89.0f} + 0.45f);
  EXPECT_NE(static_cast<float>(wide), 0.656778336f);
}

TEST_F(Steering, TurnStepTriesWithEqualMagnitudesAreDrawnAgainWhole) {
  // Try 1: x = 0.5 - 1 = -0.5, y = 0.5: equal magnitudes. Try 2: (0.25, 0.5).
  random.push({0.7f, 0.5f, 0.5f, 0.2f, 0.25f, 0.5f});
  expectVec(drawTurnStep(ctx), 0.5f, 1);  // the single shape normalises
  // Each try takes three numbers, two for the signed x and one for y, so the rejected try is used
  // up whole.
  EXPECT_EQ(random.taken(), 6u);

  ctx.variant = Variant::PatternPart;
  random.push({0.7f, 0.5f, 0.5f, 0.2f, 0.25f, 0.5f});
  expectVec(drawTurnStep(ctx), 0.25f, 0.5f);  // the pattern part keeps it as drawn
}

TEST_F(Steering, FancyShapesDrawASignedTurnStepY) {
  state.complexy = 2;
  // x = 0.25; the unsigned y 0.9 is dropped for a signed y = 0.5 - 1 = -0.5;
  // five numbers in all, then normalised.
  random.push({0.2f, 0.25f, 0.9f, 0.7f, 0.5f});
  expectVec(drawTurnStep(ctx), 0.5f, -1);
  EXPECT_EQ(random.left(), 0u);
}

TEST_F(Steering, SteeringVectorsRedrawAVectorWithAZeroComponentWhole) {
  // Starts non-zero to show that SteeringVectors resets the count.
  ctx.redrawCount = 5;
  random.push({0.2f, 0.0f, 0.3f,     // velocity try 1: x = 0, drawn again
               0.6f, 0.5f, 0.25f,    // velocity (-0.5, 0.25)
               0.1f, 0.75f, 0.5f,    // turn (0.75, 0.5)
               0.1f, 0.25f, 0.5f});  // turnStep (0.25, 0.5), normalised
  SteeringVectors(ctx);
  EXPECT_EQ(ctx.redrawCount, 0);
  expectVec(ctx.velocity, -0.5f, 0.25f);  // not normalised before the first step
  expectVec(ctx.turn, 0.75f, 0.5f);
  expectVec(ctx.turnStep, 0.5f, 1);
  EXPECT_EQ(random.left(), 0u);
}

TEST_F(Steering, TurnStepRedrawPeriod) {
  struct Case {
    double detailfz;
    std::vector<int> redrawSteps;  // within the first 40 steps of an attempt
  };
  std::vector<int> everyStep;
  for (int i = 1; i <= 40; ++i) everyStep.push_back(i);
  // The redraws come every detailfz + 1 steps: 12 gives steps 13, 26 and 39. Zero redraws on every
  // step.
  const Case cases[] = {{12, {13, 26, 39}}, {0, everyStep}, {5, {6, 12, 18, 24, 30, 36}}};
  for (const Case& c : cases) {
    state.detailfz = c.detailfz;
    // An endless stream, so that redraws on any step never run out of numbers.
    random.fallBackTo(7);
    SteeringVectors(ctx);
    // Set after SteeringVectors, which leaves redrawCount at zero, so every case counts from the
    // start of an attempt.
    ctx.redrawLimit = static_cast<int>(state.detailfz);
    std::vector<int> seen;
    for (int step = 1; step <= 40; ++step) {
      const std::size_t before = random.taken();
      turnStepRedraw(ctx);
      // A redraw is detected only by random numbers having been taken.
      if (random.taken() != before) seen.push_back(step);
    }
    EXPECT_EQ(seen, c.redrawSteps) << "detailfz " << c.detailfz;
  }
}

}  // namespace
}  // namespace velmora
