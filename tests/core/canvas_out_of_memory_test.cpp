// A resize for which no memory can be had leaves the canvas as it was. The
// test program replaces the global operator new so that, while armed, any
// allocation of at least a given size fails as it does when memory runs out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "canvas.h"

namespace {

std::size_t failFrom = 0;  // 0: every allocation succeeds

}  // namespace

void* operator new(std::size_t size) {
  if (failFrom != 0 && size >= failFrom) throw std::bad_alloc();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace velmora {
namespace {

constexpr ColourValue kRed = rgb(255, 0, 0);

// Fails every allocation of a megabyte or more while it lives.
class NoLargeAllocations {
 public:
  NoLargeAllocations() { failFrom = std::size_t{1} << 20; }
  ~NoLargeAllocations() { failFrom = 0; }
  NoLargeAllocations(const NoLargeAllocations&) = delete;
  NoLargeAllocations& operator=(const NoLargeAllocations&) = delete;
};

TEST(CanvasOutOfMemory, AFailedResizeKeepsTheOldSizeAndImage) {
  for (const bool keepsHidden : {false, true}) {
    SCOPED_TRACE(keepsHidden ? "keeping hidden pixels" : "plain");
    Canvas c(40, 30, kBlack);
    if (keepsHidden) c.keepHiddenPixels(kBlack);
    c.fillBox(3, 4, 3, 4, kRed);
    c.resize(20, 10);  // something hidden, when kept
    c.resize(40, 30);
    c.takeDirty();
    {
      NoLargeAllocations noMemory;
      c.resize(2000, 2000);
    }
    EXPECT_EQ(c.width(), 40);
    EXPECT_EQ(c.height(), 30);
    EXPECT_EQ(c.readPixel(3, 4), kRed);
    EXPECT_EQ(c.readPixel(39, 29), kBlack);
    EXPECT_TRUE(c.takeDirty().empty());
    // Drawing goes on as before, and a later resize with memory works.
    c.fillBox(39, 29, 39, 29, kRed);
    EXPECT_EQ(c.readPixel(39, 29), kRed);
    c.resize(600, 500);
    EXPECT_EQ(c.width(), 600);
    EXPECT_EQ(c.readPixel(3, 4), kRed);
  }
}

}  // namespace
}  // namespace velmora
