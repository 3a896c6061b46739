// The window as it is designed: its size and caption, every control with its
// place, text and start state, the menu tree with its check marks, the four
// timers, the built-in pictures, and the wiring of every event to its
// handler. Nothing here is laid out again when the window changes size:
// every control keeps its design position.
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

#include <iterator>
#include <utility>

#include "canvas_view.h"
#include "caption_buttons.h"
#include "menu_item.h"
#include "text_box.h"
#include "picture_loading.h"
#include "timer.h"
#include "toolkit.h"
#include "velmorad.h"

// The built-in pictures are compiled into the window library; naming their
// initialiser keeps the linker from dropping them.
static void initBuiltInPictures() { Q_INIT_RESOURCE(assets); }

namespace velmora {

namespace {

constexpr const char* kCaption = "Velmora (Demo): By Vaskor";
constexpr const char* kStartPicture = ":/pictures/example7.bmp";  // the window's background at design

// Colours of the design, and the classic scheme's system colours they use.
constexpr ColourValue kGreen = rgb(0, 255, 0);
constexpr ColourValue kLightCyan = rgb(128, 255, 255);
constexpr ColourValue kCyan = rgb(0, 255, 255);
constexpr ColourValue kRed = rgb(255, 0, 0);
constexpr ColourValue kMenuText = kBlack;     // system colour 7
constexpr ColourValue kWindowFrame = kBlack;  // system colour 6
constexpr ColourValue kCaptionText = kWhite;  // system colour 9
constexpr ColourValue kButtonFace = kLightGrey;

QColor toQColor(ColourValue c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

// The largest font, up to 11 pixels, in which every label's caption fits
// its design width on one line (buttons and option buttons wrap theirs).
// The family is the first of the list that is installed.
QFont controlFont() {
  static const std::pair<const char*, int> kWidestCaptions[] = {
      {"Size of shape: (40 to 400):", 129}, {"Detail of shape (1 to 25):", 121},
      {"Number of sides (4 or 8):", 129},   {"Complexity of shape (0 to 20):", 145},
      {"Seconds waited (scr-mode):", 137},  {"Complexity (1 to 25):", 105},
      {"Smoothness (1 to 9):", 105}};
  QFont font;
  font.setFamilies({"Nimbus Sans", "Liberation Sans", "Arial", "DejaVu Sans Condensed",
                    "DejaVu Sans"});
  for (int pixels = 11; pixels > 7; --pixels) {
    font.setPixelSize(pixels);
    const QFontMetrics metrics(font);
    bool fits = true;
    for (const auto& [caption, width] : kWidestCaptions)
      fits = fits && metrics.horizontalAdvance(QString::fromUtf8(caption)) < width;
    if (fits) break;
  }
  return font;
}

QLabel* makeLabel(QWidget* parent, const char* caption, QRect place, ColourValue background) {
  auto* label = new QLabel(QString::fromUtf8(caption), parent);
  label->setGeometry(place);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, toQColor(background));
  label->setPalette(palette);
  label->lower();  // a label is drawn on the window itself, beneath every other control
  label->hide();
  return label;
}

TextBox* makeTextBox(QWidget* parent, const char* text, int maxLength, QRect place, bool enabled) {
  auto* box = new TextBox(QString::fromUtf8(text), maxLength, parent);
  box->setGeometry(place);
  box->setEnabled(enabled);
  box->hide();
  return box;
}

QRadioButton* makeOption(QWidget* parent, const char* caption, QRect place) {
  auto* option = new OptionButton(QString::fromUtf8(caption), parent);
  option->setGeometry(place);
  option->setBackgroundRole(QPalette::Window);  // a button's own role is Button
  option->setAutoFillBackground(true);
  QPalette palette = option->palette();
  palette.setColor(QPalette::Window, toQColor(kRed));
  option->setPalette(palette);
  option->hide();
  return option;
}

PictureBox* makeHolder(QWidget* parent, QRect place, const char* resource) {
  auto* box = new PictureBox(parent, place.x(), place.y(), place.width(), place.height(),
                             kButtonFace);
  if (auto picture = loadResourcePicture(QString::fromUtf8(resource))) box->setPicture(std::move(*picture));
  box->hide();
  return box;
}

}  // namespace

Velmorad::Velmorad(bool autoActivate) : autoActivate_(autoActivate) {
  initBuiltInPictures();
  buildLayout();
  createGenerator();
  connectHandlers();
}

Velmorad::~Velmorad() = default;

void Velmorad::buildLayout() {
  setWindowTitle(QString::fromUtf8(kCaption));
  createClientArea();
  createControls();
  setKeyboardOrder();
  createMenus();
  createTimers();
  openAtDesignSize();
}

// The client area and its image: black, with the start picture at the
// top-left corner.
void Velmorad::createClientArea() {
  clientArea = new ClientArea(this);
  setCentralWidget(clientArea);
  clientArea->setFont(controlFont());
  if (auto picture = loadResourcePicture(QString::fromUtf8(kStartPicture)))
    clientArea->canvas().setBackgroundPicture(std::move(*picture));
}

// Controls, in their design order. Command1 comes before Command3, so the
// intro button lies above it.
void Velmorad::createControls() {
  QWidget* area = clientArea;
  Command1 = new CommandButton("Create random shape", area);
  Command1->setGeometry(8, 16, 81, 33);
  Label2 = makeLabel(area, "Size of shape: (40 to 400):", {8, 104, 129, 17}, kGreen);
  Text2 = makeTextBox(area, "100", 3, {136, 104, 25, 19}, false);
  Label3 = makeLabel(area, "Detail of shape (1 to 25):", {8, 144, 121, 17}, kLightCyan);
  Text3 = makeTextBox(area, "16", 2, {128, 144, 25, 19}, true);
  Label4 = makeLabel(area, "Number of sides (4 or 8):", {8, 144, 129, 17}, kLightCyan);
  Text4 = makeTextBox(area, "4", 2, {136, 144, 25, 19}, false);
  Option1 = makeOption(area, "Shapes Regular", {8, 328, 73, 33});
  Option2 = makeOption(area, "Shapes Fancy", {8, 384, 73, 33});
  Option2->setChecked(true);
  Label1 = makeLabel(area, "Complexity of shape (0 to 20):", {208, 400, 145, 17}, kGreen);
  Text1 = makeTextBox(area, "0", 2, {352, 400, 25, 19}, true);
  Picture1 = new PictureBox(area, 208, 88, 201, 161, kMenuText);
  Picture1->hide();
  Text5 = makeTextBox(area, "10", 2, {144, 480, 25, 19}, true);
  Label5 = makeLabel(area, "Seconds waited (scr-mode):", {8, 480, 137, 17}, kGreen);
  Label6 = makeLabel(area, "", {8, 16, 177, 137}, kCaptionText);
  Label6->setWordWrap(true);
  Picture2 = new PictureBox(area, 0, 168, 201, 209, kWindowFrame);
  Picture2->hide();
  Picture4 = makeHolder(area, {288, 264, 81, 33}, ":/pictures/example1.bmp");
  Picture5 = makeHolder(area, {288, 216, 81, 33}, ":/pictures/example3.bmp");
  Picture6 = makeHolder(area, {288, 168, 81, 33}, ":/pictures/example4.bmp");
  Picture7 = makeHolder(area, {288, 120, 81, 33}, ":/pictures/example5.bmp");
  Picture8 = makeHolder(area, {288, 72, 81, 33}, ":/pictures/example6.bmp");
  Picture9 = makeHolder(area, {288, 16, 81, 33}, ":/pictures/example7.bmp");
  Command3 = new CommandButton("Click to begin", area);
  Command3->setGeometry(8, 16, 81, 33);
  Label7 = makeLabel(area, "Complexity (1 to 25):", {8, 208, 105, 17}, kLightCyan);
  Text6 = makeTextBox(area, "1", 0, {112, 208, 25, 19}, false);
  Label8 = makeLabel(area, "Smoothness (1 to 9):", {8, 248, 105, 17}, kCyan);
  Text7 = makeTextBox(area, "2", 0, {112, 248, 25, 19}, false);
  Command3->raise();
}

// Keyboard order: Command1 first, so it holds the focus during the intro.
void Velmorad::setKeyboardOrder() {
  QWidget* tabOrder[] = {Command1, Text2, Text3, Text4, Option1, Option2,
                         Text1,    Text5, Command3, Text6, Text7};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i)
    setTabOrder(tabOrder[i - 1], tabOrder[i]);
  Command1->setFocus();
}

// The menu tree, then its check marks, disabled items and the hidden submenu.
void Velmorad::createMenus() {
  QMenuBar* bar = menuBar();
  bar->setNativeMenuBar(false);
  options = MenuItem::addToMenuBar(bar, "Options", true, this);
  regmode = options->addItem("Regular mode");
  ssaver = options->addItem("Screen-Saver mode");
  hfggf = options->addItem("Animation speed", true);
  tslow = hfggf->addItem("Slow");
  tfast = hfggf->addItem("Fast");
  colormode = options->addItem("Color mode", true);
  uedit = colormode->addItem("User defined colors");
  tcolorm = colormode->addItem("True color (16000000 colors)");
  bcolorm = colormode->addItem("Basic color (15 colors)");
  fgdfgfg = options->addItem("Edit colors");
  hgfhg = options->addItem("Print pattern (press \"P\")");
  sdfdssdf = options->addItem("Save shape (press \"S\")");
  fghfghg = options->addItem("Save settings");
  restored = options->addItem("Restore default settings");
  quit = options->addItem("Quit");
  patmode5 = MenuItem::addToMenuBar(bar, "Pattern mode", true, this);
  csingle = patmode5->addItem("Create single shape");
  cpp9 = patmode5->addItem("Create part of pattern");
  cpattern = patmode5->addItem("Create pattern");
  tyhfghgfh = patmode5->addItem("Complexity of shape", true);
  snormal = tyhfghgfh->addItem("Shapes simple");
  scenter = tyhfghgfh->addItem("Shapes complex");
  orderinfo = MenuItem::addToMenuBar(bar, "Ordering information", false, this);
  setMenuStartState();
}

void Velmorad::setMenuStartState() {
  for (MenuItem* item : {regmode, tfast, tcolorm, csingle, scenter}) item->setChecked(true);
  for (MenuItem* item : {uedit, fgdfgfg, hgfhg, sdfdssdf, fghfghg, restored, cpattern})
    item->setEnabled(false);
  tyhfghgfh->setVisible(false);
}

void Velmorad::createTimers() {
  Timer1 = new Timer(this);
  Timer2 = new Timer(this);
  Timer2->setInterval(3000);
  Timer4 = new Timer(this);
  Timer4->setInterval(5000);
  Timer4->setEnabled(true);
  Timer7 = new Timer(this);
  Timer7->setEnabled(true);
}

// Opened at the design size of the client area, in the normal state.
void Velmorad::openAtDesignSize() {
  resize(ClientArea::kDesignWidth,
         ClientArea::kDesignHeight + menuBar()->heightForWidth(ClientArea::kDesignWidth));
}

void Velmorad::connectHandlers() {
  connectControls();
  connectMenus();
  connectTimers();
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { Form_Terminate(); });
}

void Velmorad::connectControls() {
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Option1_Click();
  });
  connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Option2_Click();
  });

  Text2->setKeyUpHandler([this](int key, int shift) { Text2_KeyUp(key, shift); });
  Text3->setKeyUpHandler([this](int key, int shift) { Text3_KeyUp(key, shift); });
  Text5->setKeyUpHandler([this](int key, int shift) { Text5_KeyUp(key, shift); });
  Text4->setKeyDownHandler([this](int& key, int shift) { Text4_KeyDown(key, shift); });
  Text6->setChangeHandler([this] { Text6_Change(); });
  Text7->setChangeHandler([this] { Text7_Change(); });
  clientArea->setMouseDownHandler(
      [this](int button, int shift, float x, float y) { Form_MouseDown(button, shift, x, y); });
}

void Velmorad::connectMenus() {
  regmode->setClickHandler([this] { regmode_Click(); });
  ssaver->setClickHandler([this] { ssaver_Click(); });
  tslow->setClickHandler([this] { tslow_Click(); });
  tfast->setClickHandler([this] { tfast_Click(); });
  tcolorm->setClickHandler([this] { tcolorm_Click(); });
  bcolorm->setClickHandler([this] { bcolorm_Click(); });
  quit->setClickHandler([this] { quit_Click(); });
  csingle->setClickHandler([this] { csingle_Click(); });
  cpp9->setClickHandler([this] { cpp9_Click(); });
  snormal->setClickHandler([this] { snormal_Click(); });
  scenter->setClickHandler([this] { scenter_Click(); });
  orderinfo->setClickHandler([this] { orderinfo_Click(); });
}

void Velmorad::connectTimers() {
  Timer1->setTickHandler([this] { Timer1_Timer(); });
  Timer2->setTickHandler([this] { Timer2_Timer(); });
  Timer4->setTickHandler([this] { Timer4_Timer(); });
  Timer7->setTickHandler([this] { Timer7_Timer(); });
}

// Activation comes once, when the window is first shown. Form_Activate never
// returns, so it is posted rather than run inside the show.
void Velmorad::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!autoActivate_ || activated_) return;
  activated_ = true;
  QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

// The user closes the window: the unload handler runs and leaves the close
// as it is (it ends the program).
void Velmorad::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
}

}  // namespace velmora
