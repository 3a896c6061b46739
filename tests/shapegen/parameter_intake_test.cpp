/*
 * Tests the shape generator's parameter intake, its canvas reset and the order of phases in
 * `makeshape` and `makeshape2`, all against a `HeadlessHost` whose text boxes, `option2` flag and
 * event hook the tests set. The `Intake` fixture shares one `WindowState` and one host through a
 * single-shape `GeneratorContext`. Each case writes box text, calls the step, then checks both the
 * text written back and the fields in `state`. The frame tests attach a `PhaseLog` observer to
 * record the phases, and use `onProcessEvents` to start a second call in the middle of the first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "headless_host.h"
#include "shape_generator.h"

namespace velmora {
namespace {

using testing::HeadlessHost;

// Members are built in declaration order, so `ctx` is built after the `host` and `state` it refers
// to. Every test in this fixture works on those same two objects.
struct Intake : ::testing::Test {
  HeadlessHost host{800, 600};
  WindowState state;
  GeneratorContext ctx{state, host, Variant::SingleShape};
};

TEST_F(Intake, DetailBoxIsClampedAndWrittenBack) {
  struct Case {
    const char* text;
    const char* writtenBack;
    double detailf, detailfz;
  };
  // `Text3` is read as its leading number: " 7abc" gives 7, while "", "x" and "-5" give 1. The
  // result is clamped to 1..25 and written back. `detailfz` falls as `detailf` rises, for example
  // 1 gives 12, 16 gives 5 and 25 gives 0. Every pair listed matches (25 - detailf) / 2 rounded
  // half up, so 2.5 gives 11.25, which becomes 11.
  const Case cases[] = {
      {"16", "16", 16, 5}, {"1", "1", 1, 12},   {"2", "2", 2, 12},     {"3", "3", 3, 11},  {"4", "4", 4, 11},
      {"8", "8", 8, 9},    {"20", "20", 20, 3}, {"23", "23", 23, 1},   {"24", "24", 24, 1}, {"25", "25", 25, 0},
      {"30", "25", 25, 0}, {"", "1", 1, 12},    {"x", "1", 1, 12},     {"-5", "1", 1, 12}, {" 7abc", "7", 7, 9},
      {"2.5", "2.5", 2.5, 11},
  };
  for (const Case& c : cases) {
    host.boxes[TextBoxId::Text3] = c.text;
    ParameterIntake(ctx);
    EXPECT_EQ(host.boxes[TextBoxId::Text3], c.writtenBack) << '"' << c.text << '"';
    EXPECT_EQ(state.detailf, c.detailf) << '"' << c.text << '"';
    EXPECT_EQ(state.detailfz, c.detailfz) << '"' << c.text << '"';
  }
}

// `Text5` is clamped to 1..50 and written back, so "0" becomes "1" and "99" becomes "50". No field
// of `state` is checked for it.
TEST_F(Intake, SecondsBoxIsOnlyNormalised) {
  struct Case {
    const char* text;
    const char* writtenBack;
  };
  for (const Case& c : {Case{"0", "1"}, Case{"99", "50"}, Case{"7", "7"}, Case{"", "1"}, Case{"50", "50"}}) {
    host.boxes[TextBoxId::Text5] = c.text;
    ParameterIntake(ctx);
    EXPECT_EQ(host.boxes[TextBoxId::Text5], c.writtenBack) << '"' << c.text << '"';
  }
}

// Whatever is typed, `Text2` is reset to "100" and `swidth` becomes 100.
TEST_F(Intake, SizeBoxAlwaysShows100) {
  host.boxes[TextBoxId::Text2] = "250";
  state.swidth = 0;
  ParameterIntake(ctx);
  EXPECT_EQ(host.boxes[TextBoxId::Text2], "100");
  EXPECT_EQ(state.swidth, 100);
}

// `Text4` goes into `nsides` unclamped: "x" gives 0 and "6.5" stays 6.5. `complexy` is 2 only
// while `option2` is set. It starts at 2 so that the first case shows it dropping to 1.
TEST_F(Intake, SidesAndStyle) {
  struct Case {
    const char* sidesText;
    bool option2;
    double nsides, complexy;
  };
  state.complexy = 2;
  for (const Case& c : {Case{"4", false, 4, 1}, Case{"8", true, 8, 2}, Case{"x", false, 0, 1},
                        Case{"6.5", false, 6.5, 1}}) {
    host.boxes[TextBoxId::Text4] = c.sidesText;
    host.option2 = c.option2;
    ParameterIntake(ctx);
    EXPECT_EQ(state.nsides, c.nsides);
    EXPECT_EQ(state.complexy, c.complexy);
    EXPECT_EQ(host.boxes[TextBoxId::Text4], c.sidesText) << "never written back";
  }
}

// Intake reads the boxes, processes events exactly once, then reads them again. A "30" typed
// during event processing is therefore clamped to "25", giving `detailfz` 0, and the `option2` set
// in the hook makes `complexy` 2.
TEST_F(Intake, EventsAreProcessedOnceBetweenTheTwoReadings) {
  host.boxes[TextBoxId::Text3] = "x";
  host.boxes[TextBoxId::Text5] = "99";
  host.onProcessEvents = [&] {
    // The first reading has already normalised the boxes.
    EXPECT_EQ(host.boxes[TextBoxId::Text3], "1");
    EXPECT_EQ(host.boxes[TextBoxId::Text5], "50");
    EXPECT_EQ(host.boxes[TextBoxId::Text2], "100");
    host.boxes[TextBoxId::Text3] = "30";  // a key typed meanwhile
    host.option2 = true;
  };
  ParameterIntake(ctx);
  EXPECT_EQ(host.processEventsCalls, 1);
  EXPECT_EQ(host.boxes[TextBoxId::Text3], "25");
  EXPECT_EQ(state.detailfz, 0);
  EXPECT_EQ(state.complexy, 2);
}

// The table is preset to 5 and the canvas to grey, so every value checked below must have been
// written by `CanvasReset`. Entries 0, 7 and 15 become 1, entries 1..14 other than 7 become 0, and
// entries from 16 on are untouched.
TEST_F(Intake, CanvasResetClearsToWhiteAndResetsTheColourTable) {
  state.usedColors.fill(5);
  state.circle2 = 0;
  state.centerf = 1;
  host.canvas().clearCanvas(rgb(9, 9, 9));
  CanvasReset(ctx);
  EXPECT_EQ(state.usedColors[0], 1);
  for (int i = 1; i <= 14; ++i) EXPECT_EQ(state.usedColors[i], i == 7 ? 1 : 0) << i;
  EXPECT_EQ(state.usedColors[15], 1);
  EXPECT_EQ(state.usedColors[16], 5) << "entries from 16 on keep what they hold";
  EXPECT_EQ(state.usedColors[1000], 5);
  EXPECT_EQ(state.sharpf, 1);
  EXPECT_EQ(state.circle2, 1);
  EXPECT_EQ(state.centerf, 0);
  EXPECT_EQ(host.canvas().backgroundColour(), kWhite);
  EXPECT_EQ(host.canvas().readPixel(0, 0), kWhite);
  EXPECT_EQ(host.canvas().readPixel(799, 599), kWhite);

  // The pattern-part variant differs here: it leaves `centerf` at 1 instead of 0.
  GeneratorContext part(state, host, Variant::PatternPart);
  CanvasReset(part);
  EXPECT_EQ(state.centerf, 1);
}

// Records the phases of each call.
struct PhaseLog : GeneratorObserver {
  std::vector<GeneratorPhase> phases;
  // Counts attempts; a finished shape needs at least one, and it may take several.
  int attempts = 0;
  int shapes = 0;
  void phaseBegins(GeneratorPhase p) override { phases.push_back(p); }
  void attemptBegins() override { ++attempts; }
  void shapeEnds() override { ++shapes; }
};

// `makeshape` has the same order for 4 and for 8 sides. `makeshape2` adds `CornerFix` before the
// capture, and adds `DiagonalPass` after the growth loop only for 8 sides.
TEST(GeneratorFrame, PhaseOrderOfEachVariant) {
  using P = GeneratorPhase;
  struct Case {
    bool pattern;
    const char* sides;
    std::vector<P> phases;
  };
  const Case cases[] = {
      {false, "4",
       {P::ParameterIntake, P::CanvasReset, P::GrowthLoop, P::BackgroundFill, P::RegionColouring, P::ShapeCapture}},
      {false, "8",
       {P::ParameterIntake, P::CanvasReset, P::GrowthLoop, P::BackgroundFill, P::RegionColouring, P::ShapeCapture}},
      {true, "4",
       {P::ParameterIntake, P::CanvasReset, P::GrowthLoop, P::BackgroundFill, P::RegionColouring, P::CornerFix,
        P::ShapeCapture}},
      {true, "8",
       {P::ParameterIntake, P::CanvasReset, P::GrowthLoop, P::DiagonalPass, P::BackgroundFill, P::RegionColouring,
        P::CornerFix, P::ShapeCapture}},
  };
  for (const Case& c : cases) {
    HeadlessHost host(592, 552);
    host.scripted().fallBackTo(11);
    host.boxes[TextBoxId::Text4] = c.sides;
    WindowState state;
    state.tcolor = 1;
    ShapeGenerator generator(state, host);
    PhaseLog log;
    generator.setObserver(&log);
    c.pattern ? generator.makeshape2() : generator.makeshape();
    EXPECT_EQ(log.phases, c.phases) << (c.pattern ? "makeshape2 " : "makeshape ") << c.sides;
    EXPECT_GE(log.attempts, 1);
    EXPECT_EQ(log.shapes, 1);
    // Each call triggers one restore, whatever the variant or side count.
    EXPECT_EQ(host.restoreCalls, 1);
  }
}

TEST(GeneratorFrame, LeftoverModesDoNotChangeTheShape) {
  // centerf and circle2 left by the menus are overwritten: the same random
  // sequence gives the same shape, and both variants return with centerf 0.
  for (bool pattern : {false, true}) {
    Picture shapes[2];
    for (int run = 0; run < 2; ++run) {
      HeadlessHost host(300, 300);
      host.scripted().fallBackTo(5);
      WindowState state;
      state.tcolor = 1;
      // Run 0 starts with `centerf` 0 and `circle2` 0, run 1 with 1 and 7. Both runs must end with
      // the same fields and the same picture.
      state.centerf = run;
      state.circle2 = run == 0 ? 0 : 7;
      ShapeGenerator generator(state, host);
      pattern ? generator.makeshape2() : generator.makeshape();
      EXPECT_EQ(state.centerf, 0);
      EXPECT_EQ(state.circle2, 1);
      EXPECT_EQ(state.sharpf, 1);
      shapes[run] = host.picture1().snapshotImage();
    }
    EXPECT_EQ(shapes[0].pixels, shapes[1].pixels);
  }
}

TEST(GeneratorFrame, NestedShapeIsReplacedByTheInterruptedOne) {
  HeadlessHost host(400, 300);
  host.scripted().fallBackTo(3);
  WindowState state;
  state.tcolor = 1;
  ShapeGenerator generator(state, host);
  Picture nestedShape;
  int depth = 0;
  host.onProcessEvents = [&] {
    // The depth guard starts only one nested `makeshape2`; the nested call's own event processing
    // returns at once, which gives 2 calls in total.
    if (depth++ > 0) return;
    generator.makeshape2();  // a click on "Create random shape" meanwhile
    nestedShape = host.picture1().snapshotImage();
    EXPECT_EQ(state.centerf, 0);
  };
  generator.makeshape();
  EXPECT_EQ(host.processEventsCalls, 2);
  // Each capture sizes `Picture1` with its height and then its width, so two captures give "hwhw".
  EXPECT_EQ(host.picture1Sizes, "hwhw") << "two captures";
  // Picture1 holds the interrupted call's square, which is on the canvas.
  Canvas& box = host.picture1();
  Canvas& canvas = host.canvas();
  // The canvas is 400 x 300 with centre (200, 150), so box pixel (1, 1) is canvas (151, 101): the
  // outer call's square, captured after the nested one.
  for (int y = 1; y <= 100; ++y)
    for (int x = 1; x <= 100; ++x)
      ASSERT_EQ(box.readPixel(x, y), canvas.readPixel(200 - 50 + x, 150 - 50 + y)) << x << "," << y;
  EXPECT_NE(box.snapshotImage().pixels, nestedShape.pixels);
  EXPECT_EQ(state.centerf, 0);
}

TEST(GeneratorFrame, AFailedCaptureStopsEveryActiveCall) {
  // No canvas: the copy into Picture1 has nothing to copy from and fails.
  HeadlessHost host(0, 0);
  host.scripted().fallBackTo(2);
  WindowState state;
  state.tcolor = 1;
  state.ssmode = 1;
  ShapeGenerator generator(state, host);
  int depth = 0;
  host.onProcessEvents = [&] {
    if (depth++ == 0) generator.makeshape2();
  };
  generator.makeshape2();
  EXPECT_EQ(host.endProgramCalls, 1) << "the interrupted call stops after the event processing";
  EXPECT_EQ(state.centerf, 1) << "no step after the failed copy";

  // A later call (only possible in tests) runs normally again.
  host.onProcessEvents = nullptr;
  // This call meets the same empty canvas and ends the program a second time.
  generator.makeshape();
  EXPECT_EQ(host.endProgramCalls, 2);
}

}  // namespace
}  // namespace velmora
