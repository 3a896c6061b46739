// The parameter panel: showing and hiding it as a whole, the caps on typed
// values, the hidden number-of-sides stepper and the two style buttons.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "leading_number.h"
#include "seconds_waited.h"
#include "text_box.h"
#include "velmorad.h"

namespace velmora {

namespace {

// The cap of a box: a text whose leading number is strictly above the cap
// is replaced by the cap's text; anything else is left exactly as typed
// (there is no lower bound here).
void capBox(TextBox* box, double cap) {
  if (leadingNumber(box->value()) > cap) box->setValue(numberText(cap));
}

}  // namespace

// The thirteen controls the panel shows, and the complexity-of-shape and
// number-of-sides pairs, which belong to it but are never shown with it.
void Velmorad::showParameterPanel() {
  for (QWidget* control : parameterPanelShown()) control->show();
  for (QWidget* control : parameterPanelHidden()) control->hide();
}

void Velmorad::hideParameterPanel() {
  for (QWidget* control : parameterPanelShown()) control->hide();
  for (QWidget* control : parameterPanelHidden()) control->hide();
}

std::array<QWidget*, 13> Velmorad::parameterPanelShown() const {
  return {Command1, Label2, Text2, Label3, Text3, Label5, Text5,
          Label7,   Text6,  Label8, Text7, Option1, Option2};
}

std::array<QWidget*, 4> Velmorad::parameterPanelHidden() const {
  return {Label1, Text1, Label4, Text4};
}

void Velmorad::Text2_KeyUp(int, int) { capBox(Text2, 400); }
void Velmorad::Text3_KeyUp(int, int) { capBox(Text3, 25); }
void Velmorad::Text5_KeyUp(int, int) { capBox(Text5, kMostSecondsWaited); }
// Writing the cap raises the change again; that run finds the cap and stops.
void Velmorad::Text6_Change() { capBox(Text6, 25); }
void Velmorad::Text7_Change() { capBox(Text7, 9); }

// Left/down halve the number of sides down to 4, up/right double it up to
// 64; every key rewrites the box from ssg and reads ssg back from the box.
// The key itself is left alone, so the box still receives it.
void Velmorad::Text4_KeyDown(int& keyCode, int) {
  constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
  if (keyCode == kLeft || keyCode == kDown) {
    if (ssg > 4) ssg = ssg / 2;
  } else if (keyCode == kUp || keyCode == kRight) {
    if (ssg < 64) ssg = ssg * 2;
  }
  Text4->setValue(numberText(ssg));
  ssg = leadingNumber(Text4->value());
}

void Velmorad::Option1_Click() { complexy = 1; }
void Velmorad::Option2_Click() { complexy = 2; }

}  // namespace velmora
