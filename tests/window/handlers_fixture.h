// What the tests of start-up, drift, shape requests, display modes and the
// notice screen share: a random source that plays back scripted numbers and
// then a fixed pseudo-random sequence, an observer that records which
// variant every finished shape was, a working directory holding example
// files, and a fixture that brings the window through the real start-up to
// the running state.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bmp_builder.h"
#include "generator_observer.h"
#include "random_source.h"
#include "scripted_random.h"
#include "window_fixture.h"

namespace velmora::testing {

// Which variant each finished shape was, in the order the shapes finished.
// Only the pattern part runs the corner fix. Shapes may nest, so the shapes
// under way are kept on a stack.
class ShapeRecorder final : public GeneratorObserver {
 public:
  enum Kind { Single, Pattern };

  void phaseBegins(GeneratorPhase phase) override {
    if (phase == GeneratorPhase::ParameterIntake) underWay_.push_back(Single);
    if (phase == GeneratorPhase::CornerFix && !underWay_.empty()) underWay_.back() = Pattern;
  }
  void attemptBegins() override {}
  void shapeEnds() override {
    if (underWay_.empty()) return;
    finished.push_back(underWay_.back());
    underWay_.pop_back();
  }

  std::vector<Kind> finished;  // one entry per finished shape

 private:
  std::vector<Kind> underWay_;  // shapes started and not yet finished
};

// A fresh temporary working directory for the length of a test; the old one
// comes back afterwards.
class WorkingDirectory {
 public:
  WorkingDirectory() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
  ~WorkingDirectory() { QDir::setCurrent(previous_); }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

  // A file of the given bytes.
  void write(const QString& name, const Bytes& bytes) {
    testing::writeFile(dir_.filePath(name).toStdString(), bytes);
  }
  // A valid BMP of one colour.
  void writeSolid(const QString& name, ColourValue colour, int width = 40, int height = 30) {
    write(name, testing::bmp24(width, height, [&](int, int) { return colour; }).build());
  }
  // A BMP cut off in the middle of its pixel data.
  void writeTruncated(const QString& name, ColourValue colour) {
    writeSolid(name, colour);
    QFile file(dir_.filePath(name));
    file.resize(file.size() / 2);
  }
  // A file that is no picture at all.
  void writeText(const QString& name) {
    QFile file(dir_.filePath(name));
    if (file.open(QIODevice::WriteOnly)) file.write("this is not a picture\n");
  }

 private:
  QString previous_;   // the working directory before the test
  QTemporaryDir dir_;  // removed with everything in it at the end
};

// The colour of the file "example<k>.bmp" in the tests' example directories.
constexpr ColourValue exampleColour(int k) { return rgb(20 * k, 200 - 10 * k, 7 * k + 3); }

class HandlersFixture : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    random.fallBackTo(12345);  // a shape can be drawn after the scripted numbers
    window->setRandomSource(&random);
    window->shapeGenerator().setObserver(&shapes);
  }

  void TearDown() override {
    if (window) window->shapeGenerator().setObserver(nullptr);
    WindowFixture::TearDown();
  }

  // The real start-up up to the drift loop: the intro, a real click on
  // "Click to begin", then the preparation and the first shape.
  // The click arrives in the intro wait's own event handling, as it does for
  // a user.
  void startRunning() {
    window->startupBeforeIntro();
    QTimer::singleShot(0, window.get(), [this] { QTest::mouseClick(window->Command3, Qt::LeftButton); });
    ASSERT_TRUE(window->introWaitTurn());
    window->startupAfterIntro();
  }

  // Posts an event that does nothing: a wait that sleeps until the next
  // event (the intro wait, a pass with the shape box hidden) then has one.
  void postWakeUp() { QTimer::singleShot(0, window.get(), [] {}); }

  // Resizes the window so that its client area is width x height, and waits
  // until the canvas has that size.
  void resizeClientArea(int width, int height) {
    const QSize frame = window->size() - window->clientArea->size();
    window->resize(frame + QSize(width, height));
    ASSERT_TRUE(pumpUntil([&] {
      return window->canvasImage().width() == width && window->canvasImage().height() == height;
    }));
  }

  // Runs action from the event processing of the next shape the generator
  // makes: the size box is set to a text that the generator rewrites, and
  // its first rewrite posts the action, which the generator's own event
  // processing then delivers.
  void duringNextShape(std::function<void()> action) {
    window->Text2->setValue("99");
    auto posted = std::make_shared<bool>(false);
    window->Text2->setChangeHandler([this, posted, action] {
      if (*posted) return;
      *posted = true;
      QTimer::singleShot(0, window.get(), action);
    });
  }

  // Pumps events until done() holds or the time is up; true if it held.
  static bool pumpUntil(const std::function<bool()>& done, int milliseconds = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
      if (clock.elapsed() > milliseconds) return false;
      processEvents();
    }
    return true;
  }

  // The number of set example flags, indices 1 to 7.
  int flagsSet() const {
    int n = 0;
    for (int k = 1; k <= 7; ++k) n += window->exampleShown[k];
    return n;
  }

  ScriptedRandom random;  // the window's random source: scripted, then seeded
  ShapeRecorder shapes;   // every shape the window's generator finished
};

}  // namespace velmora::testing
