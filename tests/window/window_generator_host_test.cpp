// What the shape generator sees of the window: the client area's image, the
// shape box, the parameter boxes each under its own name, and the window's
// random source even after a test has swapped it.
#include <gtest/gtest.h>

#include "handlers_fixture.h"

namespace velmora::testing {
namespace {

using GeneratorHostOfTheWindow = WindowFixture;

TEST_F(GeneratorHostOfTheWindow, ReachesTheWindowsImageAndTheShapeBox) {
  GeneratorHost& host = window->generatorHost();
  EXPECT_EQ(&host.canvas(), &window->canvasImage());
  EXPECT_EQ(&host.canvas(), &window->clientArea->canvas());
  EXPECT_EQ(&host.picture1(), &window->Picture1->canvas());
  host.setPicture1Width(102);
  host.setPicture1Height(57);
  EXPECT_EQ(window->Picture1->boxWidth(), 102);
  EXPECT_EQ(window->Picture1->boxHeight(), 57);
  EXPECT_EQ(window->Picture1->canvas().width(), 102);
  EXPECT_EQ(window->Picture1->canvas().height(), 57);
}

TEST_F(GeneratorHostOfTheWindow, EachParameterBoxIsReadAndWrittenUnderItsOwnName) {
  GeneratorHost& host = window->generatorHost();
  const struct {
    TextBoxId id;
    TextBox* box;
  } boxes[] = {{TextBoxId::Text2, window->Text2},
               {TextBoxId::Text3, window->Text3},
               {TextBoxId::Text4, window->Text4},
               {TextBoxId::Text5, window->Text5}};
  for (int i = 0; i < 4; ++i) boxes[i].box->setValue(std::to_string(11 * (i + 1)));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(host.boxText(boxes[i].id), std::to_string(11 * (i + 1))) << i;
  for (int i = 0; i < 4; ++i) host.setBoxText(boxes[i].id, std::to_string(i + 5));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(boxes[i].box->value(), std::to_string(i + 5)) << i;
}

TEST_F(GeneratorHostOfTheWindow, UsesTheWindowsRandomSourceAfterASwap) {
  ScriptedRandom scripted;
  scripted.push({0.25f, 0.75f});
  window->setRandomSource(&scripted);
  EXPECT_EQ(&window->generatorHost().random(), &scripted);
  EXPECT_EQ(window->generatorHost().random().next(), 0.25f);
  EXPECT_EQ(window->randomSource().next(), 0.75f);
  window->setRandomSource(nullptr);  // back to the window's own clock source
  EXPECT_NE(&window->generatorHost().random(), &scripted);
  EXPECT_EQ(&window->generatorHost().random(), &window->randomSource());
}

}  // namespace
}  // namespace velmora::testing
