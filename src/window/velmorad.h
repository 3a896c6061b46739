// The one window of the program, velmorad: its controls, menus, timers, state
// fields and event handlers. Handlers are named after the control and the
// event (Command1_Click, Timer4_Timer, ...). The handlers live in one file per
// concern: layout, panel, colour menus, start-up and intro, drift loop, shape
// requests, display modes, notice screen, the generator. The generator does
// not see the window: it gets the window's state fields and a host that
// reaches only the controls it uses (window_generator_host.h).
#pragma once

#include <QMainWindow>

#include <array>
#include <memory>

#include "canvas.h"
#include "random_source.h"
#include "shape_generator.h"
#include "window_generator_host.h"
#include "window_state.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace velmora {

class ClientArea;
class PictureBox;
class TextBox;
class Timer;
class MenuItem;

class Velmorad : public QMainWindow, public WindowState {
 public:
  // With autoActivate, Form_Activate runs (and never returns) once the window
  // is first shown; tests pass false and drive the pieces themselves.
  explicit Velmorad(bool autoActivate = true);
  ~Velmorad() override;

  // ---- controls (layout: velmorad_layout.cpp) ----
  ClientArea* clientArea = nullptr;  // the client area; its canvas is the window's image
  QPushButton* Command1 = nullptr;   // "Create random shape"
  QPushButton* Command3 = nullptr;   // "Click to begin", above Command1
  QLabel* Label1 = nullptr;  // "Complexity of shape (0 to 20):" (never shown)
  QLabel* Label2 = nullptr;  // "Size of shape: (40 to 400):"
  QLabel* Label3 = nullptr;  // "Detail of shape (1 to 25):"
  QLabel* Label4 = nullptr;  // "Number of sides (4 or 8):" (never shown)
  QLabel* Label5 = nullptr;  // "Seconds waited (scr-mode):"
  QLabel* Label6 = nullptr;  // the notice label; visible while the notice screen is up
  QLabel* Label7 = nullptr;  // "Complexity (1 to 25):"
  QLabel* Label8 = nullptr;  // "Smoothness (1 to 9):"
  TextBox* Text1 = nullptr;  // complexity of shape (never shown, read by no shape code)
  TextBox* Text2 = nullptr;  // size of shape
  TextBox* Text3 = nullptr;  // detail
  TextBox* Text4 = nullptr;  // number of sides (never shown)
  TextBox* Text5 = nullptr;  // seconds waited in Screen-Saver mode
  TextBox* Text6 = nullptr;  // complexity (disabled, no effect on the drawing)
  TextBox* Text7 = nullptr;  // smoothness (disabled, no effect on the drawing)
  QRadioButton* Option1 = nullptr;  // "Shapes Regular"
  QRadioButton* Option2 = nullptr;  // "Shapes Fancy"
  PictureBox* Picture1 = nullptr;   // the shape box
  PictureBox* Picture2 = nullptr;   // the notice screen's example viewer
  PictureBox* Picture4 = nullptr;   // hidden holders of the six example pictures: 1
  PictureBox* Picture5 = nullptr;   // example picture 3
  PictureBox* Picture6 = nullptr;   // example picture 4
  PictureBox* Picture7 = nullptr;   // example picture 5
  PictureBox* Picture8 = nullptr;   // example picture 6
  PictureBox* Picture9 = nullptr;   // example picture 7, the same image as the start picture
  Timer* Timer1 = nullptr;  // a new shape every few seconds in Screen-Saver mode
  Timer* Timer2 = nullptr;  // notice slideshow
  Timer* Timer4 = nullptr;  // intro slideshow
  Timer* Timer7 = nullptr;  // paces the slow drift

  // ---- menus (layout: velmorad_layout.cpp) ----
  MenuItem* options = nullptr;    // "Options" on the menu bar
  MenuItem* regmode = nullptr;    // "Regular mode"
  MenuItem* ssaver = nullptr;     // "Screen-Saver mode"
  MenuItem* hfggf = nullptr;  // "Animation speed"
  MenuItem* tslow = nullptr;      // "Slow"
  MenuItem* tfast = nullptr;      // "Fast"
  MenuItem* colormode = nullptr;  // "Color mode"
  MenuItem* uedit = nullptr;      // "User defined colors" (disabled)
  MenuItem* tcolorm = nullptr;    // "True color (16000000 colors)"
  MenuItem* bcolorm = nullptr;    // "Basic color (15 colors)"
  MenuItem* fgdfgfg = nullptr;   // "Edit colors"
  MenuItem* hgfhg = nullptr;     // "Print pattern"
  MenuItem* sdfdssdf = nullptr;  // "Save shape"
  MenuItem* fghfghg = nullptr;   // "Save settings"
  MenuItem* restored = nullptr;  // "Restore default settings"
  MenuItem* quit = nullptr;       // "Quit"
  MenuItem* patmode5 = nullptr;  // "Pattern mode"
  MenuItem* csingle = nullptr;    // "Create single shape"
  MenuItem* cpp9 = nullptr;       // "Create part of pattern"
  MenuItem* cpattern = nullptr;   // "Create pattern" (disabled)
  MenuItem* tyhfghgfh = nullptr;  // hidden "Complexity of shape" submenu
  MenuItem* snormal = nullptr;    // "Shapes simple"
  MenuItem* scenter = nullptr;    // "Shapes complex"
  MenuItem* orderinfo = nullptr;  // "Ordering information", a plain item on the bar

  // The window's image (the client area's canvas).
  Canvas& canvasImage();
  // Black-out: the box (0, 0)-(1000, 1000), or the whole of a larger
  // canvas, filled with black (palette entry 0).
  void blackOut();
  // The random source; tests may put a scripted one in its place.
  RandomSource& randomSource() { return *random_; }
  void setRandomSource(RandomSource* source) { random_ = source ? source : &clockRandom_; }

  // ---- shape generator (velmorad_generator.cpp) ----
  void makeshape();
  void makeshape2();
  // The generator itself, for its measuring hooks (tests, benchmarks), and
  // what it sees of the window.
  ShapeGenerator& shapeGenerator() { return *generator_; }
  WindowGeneratorHost& generatorHost() { return *host_; }

  // ---- parameter panel (velmorad_panel.cpp) ----
  void showParameterPanel();
  void hideParameterPanel();
  // The panel's controls that showParameterPanel shows, and those it keeps
  // hidden.
  std::array<QWidget*, 13> parameterPanelShown() const;
  std::array<QWidget*, 4> parameterPanelHidden() const;
  void Text2_KeyUp(int keyCode, int shift);
  void Text3_KeyUp(int keyCode, int shift);
  void Text5_KeyUp(int keyCode, int shift);
  void Text6_Change();
  void Text7_Change();
  void Text4_KeyDown(int& keyCode, int shift);
  void Option1_Click();
  void Option2_Click();

  // ---- colour and complexity menus (velmorad_colour_menus.cpp) ----
  void tcolorm_Click();
  void bcolorm_Click();
  void scenter_Click();
  void snormal_Click();

  // ---- start-up, intro and shutdown (velmorad_startup.cpp) ----
  void Form_Activate();       // never returns
  void startupBeforeIntro();  // steps before the intro wait
  bool introWaitTurn();       // one turn of the intro wait (sleeps until an event comes); true once Command3 is hidden
  void startupAfterIntro();   // from disabling Timer4 to the first shape
  void Command3_Click();
  void Timer4_Timer();
  void pickIntroExample();
  void quit_Click();
  void Form_Unload();
  void Form_Terminate();

  // ---- drift loop (velmorad_drift.cpp) ----
  void driftPass();  // one pass of the endless drift loop
  void Timer7_Timer();
  void tfast_Click();
  void tslow_Click();

  // ---- shape requests and pattern mode (velmorad_requests.cpp) ----
  void Command1_Click();
  void csingle_Click();
  void cpp9_Click();

  // ---- display modes (velmorad_modes.cpp) ----
  void ssaver_Click();
  void regmode_Click();
  void Timer1_Timer();

  // ---- notice screen (velmorad_notice.cpp) ----
  void orderinfo_Click();
  void Timer2_Timer();
  void Form_MouseDown(int button, int shift, float x, float y);
  void pickNoticeExample();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The window as designed (velmorad_layout.cpp): caption, then the steps
  // below in this order.
  void buildLayout();
  void createClientArea();
  void createControls();
  void setKeyboardOrder();
  void createMenus();
  void setMenuStartState();
  void createTimers();
  void openAtDesignSize();
  void createGenerator();  // velmorad_generator.cpp, once the controls exist
  // Every event to its handler, by kind of source.
  void connectHandlers();
  void connectControls();
  void connectMenus();
  void connectTimers();
  // The example flags, shared by the intro and the notice slideshows
  // (velmorad_startup.cpp): all seven cleared once all are set, and a draw
  // of 1..7 repeated until the flag drawn is free.
  void startNewExampleCycleIfAllShown();
  int drawUnshownExample();
  // A new diagonal drift direction: awb, then bwb, each +0.01 or -0.01
  // (velmorad_drift.cpp).
  void drawDriftDirection();

  ClockRandom clockRandom_;
  RandomSource* random_ = &clockRandom_;
  std::unique_ptr<WindowGeneratorHost> host_;
  std::unique_ptr<ShapeGenerator> generator_;
  bool autoActivate_ = true;
  bool activated_ = false;
};

}  // namespace velmora
