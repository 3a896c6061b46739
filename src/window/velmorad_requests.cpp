// Shape requests: the button "Create random shape" and the "Pattern mode"
// menu. mpattern (button and first shape) and ggmbj (screen-saver timer) are
// written only here, always together, so they always agree.
#include "menu_item.h"
#include "toolkit.h"
#include "velmorad.h"

namespace velmora {

void Velmorad::Command1_Click() {
  processEvents();
  if (mpattern == 0) makeshape();
  // Tested again: a pattern-mode choice pumped during makeshape applies too.
  if (mpattern == 1) makeshape2();
}

void Velmorad::csingle_Click() {
  if (mpattern == 0) return;
  ggmbj = 0;
  mpattern = 0;
  csingle->setChecked(true);
  cpattern->setChecked(false);
  cpp9->setChecked(false);
}

void Velmorad::cpp9_Click() {
  if (mpattern == 1) return;
  ggmbj = 1;
  mpattern = 1;
  csingle->setChecked(false);
  cpattern->setChecked(false);
  cpp9->setChecked(true);
}

}  // namespace velmora
