// The caption-wrapping controls: a caption too wide for the control goes on
// to further lines, and a focused command button clicks on Space and Enter.
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "caption_buttons.h"

namespace velmora {
namespace {

// The number of separate bands of rows holding caption ink (pixels of the
// caption's pen colour) between columns left and right of the image.
int inkBands(const QImage& image, int left, int right, QColor pen) {
  int bands = 0;
  bool inBand = false;
  for (int y = 0; y < image.height(); ++y) {
    bool ink = false;
    for (int x = left; x < right && !ink; ++x) ink = image.pixelColor(x, y) == pen;
    if (ink && !inBand) ++bands;
    inBand = ink;
  }
  return bands;
}

TEST(CaptionButtons, ALongCaptionWrapsOntoSeveralLines) {
  const QString caption = "Create random shape";
  const struct {
    const char* what;
    std::function<std::unique_ptr<QWidget>()> make;
    QPalette::ColorRole pen;
  } cases[] = {
      {"command button", [&] { return std::make_unique<CommandButton>(caption, nullptr); },
       QPalette::ButtonText},
      {"option button", [&] { return std::make_unique<OptionButton>(caption, nullptr); },
       QPalette::WindowText},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<QWidget> button = c.make();
    const QFontMetrics metrics(button->font());
    // Room for about half the caption on a line, and for four lines.
    button->resize(metrics.horizontalAdvance(caption) / 2 + 30, 4 * metrics.lineSpacing() + 8);
    const QImage image = button->grab().toImage();
    const QColor pen = button->palette().color(QPalette::Active, c.pen);
    EXPECT_GE(inkBands(image, 4, image.width() - 4, pen), 2);
  }
}

TEST(CaptionButtons, FocusedCommandButtonClicksOnSpaceAndEnter) {
  CommandButton button("Click to begin", nullptr);
  button.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
  button.activateWindow();
  button.setFocus();
  QSignalSpy clicks(&button, &QPushButton::clicked);
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(&button, key);
  EXPECT_EQ(clicks.count(), 3);
}

}  // namespace
}  // namespace velmora
