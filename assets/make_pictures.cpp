// Makes the built-in pictures from real shapes of the program's own
// generator: each picture is one shape square enlarged two times, or a
// pattern part repeated two by two, on the outline colour. Run it from the
// project's root (build target velmora_make_pictures) to write assets/*.bmp.
#include <cstdio>
#include <set>
#include <string>

#include "bmp_builder.h"
#include "canvas.h"
#include "generator_host.h"
#include "random_source.h"
#include "shape_generator.h"
#include "window_state.h"

namespace {

using namespace velmora;

// The generator's view of a plain canvas at the window's design size.
class PictureHost final : public GeneratorHost {
 public:
  explicit PictureHost(std::uint32_t seed) : random_(seed) {}
  std::string boxText(TextBoxId box) override {
    switch (box) {
      case TextBoxId::Text2: return "100";
      case TextBoxId::Text3: return detail;
      case TextBoxId::Text4: return sides;
      case TextBoxId::Text5: return "10";
    }
    return "";
  }
  void setBoxText(TextBoxId, const std::string&) override {}
  bool option2Selected() override { return fancy; }
  void processEvents() override {}
  Canvas& canvas() override { return canvas_; }
  Canvas& picture1() override { return picture1_; }
  void setPicture1Height(float h) override { picture1_.resize(picture1_.width(), static_cast<int>(h)); }
  void setPicture1Width(float w) override { picture1_.resize(static_cast<int>(w), picture1_.height()); }
  RandomSource& random() override { return random_; }
  void endProgram() override {}

  std::string detail = "16";
  std::string sides = "4";
  bool fancy = false;

 private:
  Canvas canvas_{592, 552, kBlack};
  Canvas picture1_{0, 0, kBlack};
  ClockRandom random_;
};

struct Recipe {
  const char* file;
  int width, height;
  bool pattern;     // a pattern part repeated two by two, else one shape enlarged
  bool basic;       // basic colours
  const char* sides;
  bool fancy;
  const char* detail;
};

// A plain 24-bit file of the picture, bottom row first.
void writeBmp(const std::string& path, const Picture& p) {
  testing::writeFile(path, testing::bmp24(p.width, p.height, [&](int x, int y) { return p.at(x, y); }).build());
}

// The first seed from `seed` on whose shape shows at least `colours` colours.
Picture makePicture(const Recipe& r, std::uint32_t seed) {
  for (;; ++seed) {
    PictureHost host(seed);
    host.sides = r.sides;
    host.fancy = r.fancy;
    host.detail = r.detail;
    WindowState state;
    state.tcolor = r.basic ? 0 : 1;
    ShapeGenerator generator(state, host);
    r.pattern ? generator.makeshape2() : generator.makeshape();
    const Canvas& box = host.picture1();
    std::set<ColourValue> seen;
    for (int y = 1; y <= 100; ++y)
      for (int x = 1; x <= 100; ++x) seen.insert(box.readPixel(x, y));
    if (seen.size() < 6) continue;

    Picture p;
    p.width = r.width;
    p.height = r.height;
    p.pixels.assign(static_cast<std::size_t>(p.width) * p.height, kOutlineColour);
    const int left = (r.width - 200) / 2, top = (r.height - 200) / 2;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) {
        const int px = left + x, py = top + y;
        if (px < 0 || py < 0 || px >= p.width || py >= p.height) continue;
        const ColourValue c = r.pattern ? box.readPixel(1 + x % 100, 1 + y % 100) : box.readPixel(1 + x / 2, 1 + y / 2);
        p.pixels[static_cast<std::size_t>(py) * p.width + px] = static_cast<std::uint32_t>(c);
      }
    return p;
  }
}

}  // namespace

int main() {
  const Recipe recipes[] = {
      {"assets/example1.bmp", 198, 202, false, false, "4", false, "16"},
      {"assets/example3.bmp", 201, 203, true, false, "4", false, "12"},
      {"assets/example4.bmp", 201, 203, false, true, "4", true, "20"},
      {"assets/example5.bmp", 201, 203, true, true, "8", false, "16"},
      {"assets/example6.bmp", 201, 203, false, false, "8", true, "22"},
      {"assets/example7.bmp", 203, 201, false, false, "4", true, "16"},
  };
  std::uint32_t seed = 1999;
  for (const Recipe& r : recipes) {
    writeBmp(r.file, makePicture(r, seed));
    std::printf("%s %dx%d\n", r.file, r.width, r.height);
    seed += 1000;
  }
  return 0;
}
