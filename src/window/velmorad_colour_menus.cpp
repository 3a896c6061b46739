// The colour-mode items and the (hidden) complexity items. No guards: each
// runs in full on every click and sets both marks of its pair.
#include "menu_item.h"
#include "velmorad.h"

namespace velmora {

void Velmorad::tcolorm_Click() {
  tcolorm->setChecked(true);
  bcolorm->setChecked(false);
  tcolor = 1;
}

void Velmorad::bcolorm_Click() {
  bcolorm->setChecked(true);
  tcolorm->setChecked(false);
  tcolor = 0;
}

void Velmorad::scenter_Click() {
  centerf = 1;
  snormal->setChecked(false);
  scenter->setChecked(true);
}

void Velmorad::snormal_Click() {
  centerf = 0;
  snormal->setChecked(true);
  scenter->setChecked(false);
}

}  // namespace velmora
