// The window's image and its shape generator: the generator's host is made
// once the controls it reaches exist, and the two shape requests go to the
// generator.
#include "canvas_view.h"
#include "velmorad.h"

namespace velmora {

void Velmorad::createGenerator() {
  host_ = std::make_unique<WindowGeneratorHost>(WindowGeneratorHost::Parts{
      clientArea->canvas(), *Picture1, *Text2, *Text3, *Text4, *Text5, *Option2, random_});
  generator_ = std::make_unique<ShapeGenerator>(*this, *host_);
}

Canvas& Velmorad::canvasImage() { return clientArea->canvas(); }

void Velmorad::blackOut() {
  Canvas& image = canvasImage();
  image.fillBox(0, 0, wholeBoxRight(image), wholeBoxBottom(image), basicPalette(0));
}

void Velmorad::makeshape() { generator_->makeshape(); }
void Velmorad::makeshape2() { generator_->makeshape2(); }

}  // namespace velmora
