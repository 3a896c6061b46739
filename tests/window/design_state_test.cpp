// The window as it opens: every control, the menu tree, the timers, the
// keyboard order, the stacking of the two buttons and the built-in pictures.
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <optional>

#include "menu_item.h"
#include "timer.h"
#include "window_fixture.h"

namespace velmora::testing {
namespace {

// Which kind of widget a row describes, choosing the type-specific checks run on it.
enum class Kind { Button, Label, TextBox, Option, PictureBox };

// One control as designed, looked up by name and compared field by field.
struct ControlRow {
  const char* name;
  Kind kind;
  const char* text;             // caption or text; nullptr for picture boxes
  QRect place;
  bool visible;
  bool enabled;
  // Read only for option buttons.
  bool selected;
  int maxLength;                    // text boxes: 0 = no limit; others unused
  std::optional<ColourValue> back;  // background colour where the design gives one
};

// The members are of different widget types; this reads any of them.
QWidget* controlOf(Velmorad& w, const char* name) {
  // A linear search over two parallel arrays whose orders must match. An unknown name gives
  // nullptr, which the caller asserts against.
  const QString n = QString::fromUtf8(name);
  QWidget* all[] = {w.Command1, w.Command3, w.Label1,   w.Label2,   w.Label3,   w.Label4,
                    w.Label5,   w.Label6,   w.Label7,   w.Label8,   w.Text1,    w.Text2,
                    w.Text3,    w.Text4,    w.Text5,    w.Text6,    w.Text7,    w.Option1,
                    w.Option2,  w.Picture1, w.Picture2, w.Picture4, w.Picture5, w.Picture6,
                    w.Picture7, w.Picture8, w.Picture9};
  const char* names[] = {"Command1", "Command3", "Label1",   "Label2",   "Label3",   "Label4",
                         "Label5",   "Label6",   "Label7",   "Label8",   "Text1",    "Text2",
                         "Text3",    "Text4",    "Text5",    "Text6",    "Text7",    "Option1",
                         "Option2",  "Picture1", "Picture2", "Picture4", "Picture5", "Picture6",
                         "Picture7", "Picture8", "Picture9"};
  for (std::size_t i = 0; i < std::size(all); ++i)
    if (n == QString::fromUtf8(names[i])) return all[i];
  return nullptr;
}

// Background colours that the rows below expect on labels and options.
constexpr ColourValue kGreen = rgb(0, 255, 0);
constexpr ColourValue kLightCyan = rgb(128, 255, 255);
constexpr ColourValue kCyan = rgb(0, 255, 255);
constexpr ColourValue kRed = rgb(255, 0, 0);

// Only the two command buttons are visible, and both share one rectangle. Text2, Text4, Text6 and
// Text7 are disabled, and only Option2 is selected. Every label and option row needs a back value,
// because the test dereferences it; picture boxes may leave it empty.
const ControlRow kControls[] = {
    {"Command3", Kind::Button, "Click to begin", {8, 16, 81, 33}, true, true, false, 0, {}},
    {"Command1", Kind::Button, "Create random shape", {8, 16, 81, 33}, true, true, false, 0, {}},
    {"Label2", Kind::Label, "Size of shape: (40 to 400):", {8, 104, 129, 17}, false, true, false, 0, kGreen},
    {"Text2", Kind::TextBox, "100", {136, 104, 25, 19}, false, false, false, 3, {}},
    {"Label3", Kind::Label, "Detail of shape (1 to 25):", {8, 144, 121, 17}, false, true, false, 0, kLightCyan},
    {"Text3", Kind::TextBox, "16", {128, 144, 25, 19}, false, true, false, 2, {}},
    {"Label4", Kind::Label, "Number of sides (4 or 8):", {8, 144, 129, 17}, false, true, false, 0, kLightCyan},
    {"Text4", Kind::TextBox, "4", {136, 144, 25, 19}, false, false, false, 2, {}},
    {"Option1", Kind::Option, "Shapes Regular", {8, 328, 73, 33}, false, true, false, 0, kRed},
    {"Option2", Kind::Option, "Shapes Fancy", {8, 384, 73, 33}, false, true, true, 0, kRed},
    {"Label1", Kind::Label, "Complexity of shape (0 to 20):", {208, 400, 145, 17}, false, true, false, 0, kGreen},
    {"Text1", Kind::TextBox, "0", {352, 400, 25, 19}, false, true, false, 2, {}},
    {"Picture1", Kind::PictureBox, nullptr, {208, 88, 201, 161}, false, true, false, 0, kBlack},
    {"Text5", Kind::TextBox, "10", {144, 480, 25, 19}, false, true, false, 2, {}},
    {"Label5", Kind::Label, "Seconds waited (scr-mode):", {8, 480, 137, 17}, false, true, false, 0, kGreen},
    {"Label6", Kind::Label, "", {8, 16, 177, 137}, false, true, false, 0, kWhite},
    {"Picture2", Kind::PictureBox, nullptr, {0, 168, 201, 209}, false, true, false, 0, kBlack},
    {"Picture4", Kind::PictureBox, nullptr, {288, 264, 81, 33}, false, true, false, 0, {}},
    {"Picture5", Kind::PictureBox, nullptr, {288, 216, 81, 33}, false, true, false, 0, {}},
    {"Picture6", Kind::PictureBox, nullptr, {288, 168, 81, 33}, false, true, false, 0, {}},
    {"Picture7", Kind::PictureBox, nullptr, {288, 120, 81, 33}, false, true, false, 0, {}},
    {"Picture8", Kind::PictureBox, nullptr, {288, 72, 81, 33}, false, true, false, 0, {}},
    {"Picture9", Kind::PictureBox, nullptr, {288, 16, 81, 33}, false, true, false, 0, {}},
    {"Label7", Kind::Label, "Complexity (1 to 25):", {8, 208, 105, 17}, false, true, false, 0, kLightCyan},
    {"Text6", Kind::TextBox, "1", {112, 208, 25, 19}, false, false, false, 0, {}},
    {"Label8", Kind::Label, "Smoothness (1 to 9):", {8, 248, 105, 17}, false, true, false, 0, kCyan},
    {"Text7", Kind::TextBox, "2", {112, 248, 25, 19}, false, false, false, 0, {}},
};

// Drops alpha and compares only red, green and blue.
ColourValue fromQColor(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }

using DesignState = WindowFixture;

TEST_F(DesignState, WindowCaptionSizeAndNormalState) {
  EXPECT_EQ(window->windowTitle(), QString("Velmora (Demo): By Vaskor"));
  EXPECT_EQ(window->centralWidget(), window->clientArea);
  // 592x552 is the design size of the client area, also the canvas size.
  EXPECT_EQ(window->clientArea->size(), QSize(592, 552));
  EXPECT_EQ(window->canvasImage().width(), 592);
  EXPECT_EQ(window->canvasImage().height(), 552);
  EXPECT_FALSE(window->isMaximized());
  EXPECT_FALSE(window->isFullScreen());
  // The menu bar lies outside the client area.
  EXPECT_GE(window->clientArea->y(), window->menuBar()->height());
  // Asking for the normal state again leaves the client area as it is.
  window->generatorHost().restoreWindowState();
  QApplication::processEvents();
  // The client area keeps the design size after restoreWindowState.
  EXPECT_EQ(window->clientArea->size(), QSize(592, 552));
}

TEST_F(DesignState, EveryControlAsDesigned) {
  // For each row the control must sit directly in the client area at the designed rectangle, with
  // the designed visibility and enabled state, before its type-specific checks.
  for (const ControlRow& row : kControls) {
    SCOPED_TRACE(row.name);
    QWidget* control = controlOf(*window, row.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget(), window->clientArea);
    EXPECT_EQ(control->geometry(), row.place);
    EXPECT_EQ(visibleFlag(control), row.visible);
    EXPECT_EQ(control->isEnabled(), row.enabled);
    switch (row.kind) {
      case Kind::Button: {
        auto* button = qobject_cast<QPushButton*>(control);
        // An ASSERT leaves the whole test, so a control of the wrong type stops the remaining rows
        // too.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(row.text));
        break;
      }
      case Kind::Label: {
        auto* label = qobject_cast<QLabel*>(control);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(row.text));
        EXPECT_TRUE(label->autoFillBackground());
        // Checks the colour of the label's own background role; autoFillBackground, checked above,
        // is what makes the label paint it.
        EXPECT_EQ(fromQColor(label->palette().color(label->backgroundRole())), *row.back);
        break;
      }
      case Kind::TextBox: {
        auto* box = dynamic_cast<TextBox*>(control);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->value(), row.text);
        EXPECT_EQ(box->maxTextLength(), row.maxLength);
        break;
      }
      case Kind::Option: {
        auto* option = qobject_cast<QRadioButton*>(control);
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->text(), QString::fromUtf8(row.text));
        EXPECT_EQ(option->isChecked(), row.selected);
        EXPECT_TRUE(option->autoFillBackground());
        EXPECT_EQ(fromQColor(option->palette().color(option->backgroundRole())), *row.back);
        break;
      }
      case Kind::PictureBox: {
        auto* box = dynamic_cast<PictureBox*>(control);
        ASSERT_NE(box, nullptr);
        // The float getters are compared with the integer design rectangle; the match is exact
        // because the design values are whole numbers.
        EXPECT_EQ(box->left(), row.place.x());
        EXPECT_EQ(box->top(), row.place.y());
        EXPECT_EQ(box->boxWidth(), row.place.width());
        EXPECT_EQ(box->boxHeight(), row.place.height());
        EXPECT_EQ(box->canvas().width(), row.place.width());
        EXPECT_EQ(box->canvas().height(), row.place.height());
        // Picture4 to Picture9 carry no background in their rows, so only boxes that have one are
        // checked.
        if (row.back) {
          EXPECT_EQ(box->backgroundColour(), *row.back);
        }
        break;
      }
    }
  }
  EXPECT_TRUE(window->Label6->wordWrap());
  // Picture1 starts with no picture and a black canvas at an inside point.
  EXPECT_TRUE(window->Picture1->picture().empty());
  EXPECT_EQ(window->Picture1->canvas().readPixel(100, 80), kBlack);
}

TEST_F(DesignState, OptionButtonsFormOneGroup) {
  // Checking either option clears the other, tested in both directions.
  window->Option1->setChecked(true);
  EXPECT_FALSE(window->Option2->isChecked());
  window->Option2->setChecked(true);
  EXPECT_FALSE(window->Option1->isChecked());
}

TEST_F(DesignState, BuiltInPictures) {
  struct Holder {
    // A pointer to member lets one loop read each picture box field of the window.
    PictureBox* Velmorad::*box;
    const char* name;
    int width, height;
  };
  // Expected sizes of the built-in pictures; Picture9's 203x201 is also the start picture's.
  const Holder holders[] = {{&Velmorad::Picture4, "Picture4", 198, 202},
                            {&Velmorad::Picture5, "Picture5", 201, 203},
                            {&Velmorad::Picture6, "Picture6", 201, 203},
                            {&Velmorad::Picture7, "Picture7", 201, 203},
                            {&Velmorad::Picture8, "Picture8", 201, 203},
                            {&Velmorad::Picture9, "Picture9", 203, 201}};
  for (const Holder& h : holders) {
    SCOPED_TRACE(h.name);
    const Picture& picture = ((*window).*(h.box))->picture();
    EXPECT_EQ(picture.width, h.width);
    EXPECT_EQ(picture.height, h.height);
    // The pixel list must hold exactly width times height entries.
    EXPECT_EQ(picture.pixels.size(), static_cast<std::size_t>(h.width) * h.height);
  }

  // The start picture is example picture 7, unscaled at the top-left of the
  // black client area.
  const Canvas& canvas = window->canvasImage();
  // The start picture is read from the canvas's background picture and compared with Picture9's
  // pixels.
  const Picture& start = canvas.backgroundPicture();
  const Picture& seven = window->Picture9->picture();
  ASSERT_EQ(start.width, 203);
  ASSERT_EQ(start.height, 201);
  EXPECT_EQ(start.pixels, seven.pixels);
  EXPECT_EQ(canvas.backgroundColour(), kBlack);
  // The four corner pixels of the 203x201 picture and one inside point read as the picture.
  for (QPoint p : {QPoint(0, 0), QPoint(202, 0), QPoint(0, 200), QPoint(202, 200), QPoint(101, 77)})
    EXPECT_EQ(canvas.readPixel(p.x(), p.y()), start.at(p.x(), p.y())) << p.x() << "," << p.y();
  // (203, 0) and (0, 201) are just past its right and bottom edges, and (591, 551) is the client
  // area's far corner; all read black.
  for (QPoint p : {QPoint(203, 0), QPoint(0, 201), QPoint(591, 551), QPoint(400, 300)})
    EXPECT_EQ(canvas.readPixel(p.x(), p.y()), kBlack) << p.x() << "," << p.y();
}

// One menu entry: the window member holding it, a name for traces, the member of its parent item
// (nullptr for the bar), its caption and the expected flags.
struct MenuRow {
  MenuItem* Velmorad::*item;
  const char* name;
  MenuItem* Velmorad::*parent;  // nullptr: on the menu bar
  const char* caption;
  bool visible, enabled, checked, submenu;
};

TEST_F(DesignState, MenuTree) {
  using V = Velmorad;
  // Rows follow the order in which entries appear, so the expected children of each parent are
  // built below by filtering the rows in order.
  const MenuRow rows[] = {
      {&V::options, "options", nullptr, "Options", true, true, false, true},
      {&V::regmode, "regmode", &V::options, "Regular mode", true, true, true, false},
      {&V::ssaver, "ssaver", &V::options, "Screen-Saver mode", true, true, false, false},
      {&V::hfggf, "hfggf", &V::options, "Animation speed", true, true, false, true},
      {&V::tslow, "tslow", &V::hfggf, "Slow", true, true, false, false},
      {&V::tfast, "tfast", &V::hfggf, "Fast", true, true, true, false},
      {&V::colormode, "colormode", &V::options, "Color mode", true, true, false, true},
      {&V::uedit, "uedit", &V::colormode, "User defined colors", true, false, false, false},
      {&V::tcolorm, "tcolorm", &V::colormode, "True color (16000000 colors)", true, true, true, false},
      {&V::bcolorm, "bcolorm", &V::colormode, "Basic color (15 colors)", true, true, false, false},
      {&V::fgdfgfg, "fgdfgfg", &V::options, "Edit colors", true, false, false, false},
      {&V::hgfhg, "hgfhg", &V::options, "Print pattern (press \"P\")", true, false, false, false},
      {&V::sdfdssdf, "sdfdssdf", &V::options, "Save shape (press \"S\")", true, false, false, false},
      {&V::fghfghg, "fghfghg", &V::options, "Save settings", true, false, false, false},
      {&V::restored, "restored", &V::options, "Restore default settings", true, false, false, false},
      {&V::quit, "quit", &V::options, "Quit", true, true, false, false},
      {&V::patmode5, "patmode5", nullptr, "Pattern mode", true, true, false, true},
      {&V::csingle, "csingle", &V::patmode5, "Create single shape", true, true, true, false},
      {&V::cpp9, "cpp9", &V::patmode5, "Create part of pattern", true, true, false, false},
      {&V::cpattern, "cpattern", &V::patmode5, "Create pattern", true, false, false, false},
      {&V::tyhfghgfh, "tyhfghgfh", &V::patmode5, "Complexity of shape", false, true, false, true},
      {&V::snormal, "snormal", &V::tyhfghgfh, "Shapes simple", true, true, false, false},
      {&V::scenter, "scenter", &V::tyhfghgfh, "Shapes complex", true, true, true, false},
      {&V::orderinfo, "orderinfo", nullptr, "Ordering information", true, true, false, false},
  };
  // Copies the bar's actions into a list for contains and indexing.
  QList<QAction*> barActions;
  for (QAction* a : window->menuBar()->actions()) barActions.push_back(a);

  for (const MenuRow& row : rows) {
    SCOPED_TRACE(row.name);
    MenuItem* item = (*window).*(row.item);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->caption(), QString::fromUtf8(row.caption));
    EXPECT_EQ(item->visible(), row.visible);
    EXPECT_EQ(item->enabled(), row.enabled);
    EXPECT_EQ(item->checked(), row.checked);
    // The item's own checked state and its action's must agree.
    EXPECT_EQ(item->action()->isChecked(), row.checked);  // what the user sees
    EXPECT_EQ(item->menu() != nullptr, row.submenu);
    if (row.parent) {
      MenuItem* parent = (*window).*(row.parent);
      EXPECT_EQ(item->parentItem(), parent);
      EXPECT_TRUE(parent->menu()->actions().contains(item->action()));
    } else {
      EXPECT_EQ(item->parentItem(), nullptr);
      EXPECT_TRUE(barActions.contains(item->action()));
    }
  }
  // Left to right on the bar, and each submenu top to bottom as listed.
  ASSERT_EQ(barActions.size(), 3);
  EXPECT_EQ(barActions[0], window->options->action());
  EXPECT_EQ(barActions[1], window->patmode5->action());
  EXPECT_EQ(barActions[2], window->orderinfo->action());
  // Indices 0, 3, 6, 16 and 20 are the rows with submenus (options, hfggf, colormode, patmode5,
  // tyhfghgfh); inserting or moving rows means changing these indices.
  for (const MenuRow* parentRow : {&rows[0], &rows[3], &rows[6], &rows[16], &rows[20]}) {
    MenuItem* parent = (*window).*(parentRow->item);
    QList<QAction*> expected;
    for (const MenuRow& row : rows)
      if (row.parent == parentRow->item) expected.push_back(((*window).*(row.item))->action());
    // The whole list is compared, so the submenu may hold no extra actions and must keep the
    // listed order.
    EXPECT_EQ(parent->menu()->actions(), expected) << parentRow->name;
  }
}

TEST_F(DesignState, Timers) {
  struct Row {
    Timer* Velmorad::*timer;
    const char* name;
    int interval;
    bool enabled;
    bool running;
  };
  // Only Timer4 starts running, every 5000 ms. Timer7 is enabled with interval 0 but not running;
  // Timer2 has 3000 ms but is disabled.
  const Row rows[] = {{&Velmorad::Timer1, "Timer1", 0, false, false},
                      {&Velmorad::Timer2, "Timer2", 3000, false, false},
                      {&Velmorad::Timer4, "Timer4", 5000, true, true},
                      {&Velmorad::Timer7, "Timer7", 0, true, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Timer* timer = (*window).*(row.timer);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), row.interval);
    EXPECT_EQ(timer->enabled(), row.enabled);
    EXPECT_EQ(timer->running(), row.running);
  }
}

TEST_F(DesignState, TabOrderStartsAtCreateRandomShapeWhichHoldsTheFocus) {
  window->activateWindow();
  // The focus widget is only reported once the window is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_EQ(QApplication::focusWidget(), window->Command1);

  // The keyboard chain through the focusable controls, in the design order.
  const QWidget* expected[] = {window->Command1, window->Text2, window->Text3, window->Text4,
                               window->Option1,  window->Option2, window->Text1, window->Text5,
                               window->Command3, window->Text6, window->Text7};
  // Follows Qt's focus chain, skipping widgets whose policy lacks TabFocus. Hidden controls stay
  // in the chain, which is why the hidden boxes appear in the expected order.
  auto nextTabStop = [](const QWidget* w) {
    QWidget* next = w->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    return next;
  };
  // Checks each neighbouring pair: eleven controls give ten links.
  for (std::size_t i = 1; i < std::size(expected); ++i)
    EXPECT_EQ(nextTabStop(expected[i - 1]), expected[i]) << i;

  // Tab moves between the two visible buttons, the hidden controls skipped.
  QTest::keyClick(window->Command1, Qt::Key_Tab);
  // Tab skips the hidden boxes between them, so focus lands on Command3 and then wraps back to
  // Command1.
  EXPECT_EQ(QApplication::focusWidget(), window->Command3);
  QTest::keyClick(window->Command3, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), window->Command1);
}

TEST_F(DesignState, FocusedButtonClicksOnSpaceAndOnEnter) {
  // Command3 stands for both buttons here: its click handler only changes
  // what is shown, while Command1's would draw a shape.
  QSignalSpy clicks(window->Command3, &QPushButton::clicked);
  // Command3 is shown and focused again before each key, because its click handler changes what is
  // shown.
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    window->Command3->show();
    window->Command3->setFocus();
    QTest::keyClick(window->Command3, key);
  }
  EXPECT_EQ(clicks.count(), 3);
}

TEST_F(DesignState, ClickToBeginCoversCreateRandomShape) {
  // Stacked above: a click anywhere in the shared rectangle reaches
  // Command3 and never Command1.
  EXPECT_EQ(window->clientArea->childAt(QPoint(8, 16)), window->Command3);
  // (8, 16) is the top-left pixel and (88, 48) the bottom-right pixel of the shared 81x33
  // rectangle: 8 + 81 - 1 = 88 and 16 + 33 - 1 = 48.
  EXPECT_EQ(window->clientArea->childAt(QPoint(88, 48)), window->Command3);
  QSignalSpy begin(window->Command3, &QPushButton::clicked);
  QSignalSpy create(window->Command1, &QPushButton::clicked);
  // (48, 32) lies inside the shared rectangle, so the click goes to the upper button only.
  clickAt(QPoint(48, 32));
  EXPECT_EQ(begin.count(), 1);
  EXPECT_EQ(create.count(), 0);
}

TEST_F(DesignState, LabelsLieBeneathTheBoxesTheyTouch) {
  // "Seconds waited (scr-mode):" reaches one column into its box.
  window->showParameterPanel();
  // childAt only finds visible children, hence showParameterPanel first. Label5 spans x 8..144 (8
  // + 137 - 1) and Text5 starts at 144, so column 144 is shared and Text5 lies above; column 143
  // belongs to Label5 alone.
  EXPECT_EQ(window->clientArea->childAt(QPoint(144, 488)), window->Text5);
  EXPECT_EQ(window->clientArea->childAt(QPoint(143, 488)), window->Label5);
  QApplication::processEvents();
  // A real click on the shared column gives the focus to the box, not the label.
  clickAt(QPoint(144, 488));
  EXPECT_TRUE(window->Text5->hasFocus());
}

TEST_F(DesignState, SmallerWindowKeepsEveryControlInPlace) {
  // Shrinks the window well below the extents of several controls.
  window->resize(300, 200);
  QTest::qWait(20);
  QApplication::processEvents();
  // Controls keep their absolute design positions; nothing moves them when the window shrinks.
  EXPECT_EQ(window->Command3->geometry(), QRect(8, 16, 81, 33));
  EXPECT_EQ(window->Text5->geometry(), QRect(144, 480, 25, 19));
  EXPECT_EQ(window->Label1->geometry(), QRect(208, 400, 145, 17));
  EXPECT_EQ(window->Picture1->geometry(), QRect(208, 88, 201, 161));
  // The image follows the client area and keeps what it held.
  EXPECT_EQ(window->canvasImage().width(), window->clientArea->width());
  EXPECT_EQ(window->canvasImage().height(), window->clientArea->height());
  // (10, 10) still shows the start picture after the resize.
  EXPECT_EQ(window->canvasImage().readPixel(10, 10),
            window->canvasImage().backgroundPicture().at(10, 10));
}

}  // namespace
}  // namespace velmora::testing
