/*
 * Implements the host with plain members: box texts in a map, counters that each call bumps, two
 * canvases, and the injected random source chosen over the scripted one whenever it is set.
 */
#include "headless_host.h"

namespace velmora::testing {

HeadlessHost::HeadlessHost(int width, int height, ColourValue boxBackground)
    : canvas_(width, height, kBlack), picture1_(0, 0, boxBackground) {}

// operator[] inserts an empty text for a box that is not yet in the map.
std::string HeadlessHost::boxText(TextBoxId box) { return boxes[box]; }
void HeadlessHost::setBoxText(TextBoxId box, const std::string& text) { boxes[box] = text; }
bool HeadlessHost::option2Selected() { return option2; }

void HeadlessHost::processEvents() {
  ++processEventsCalls;
  // Runs the test's hook, if any, after counting, so the count already includes this call.
  if (onProcessEvents) onProcessEvents();
}

Canvas& HeadlessHost::canvas() { return canvas_; }
Canvas& HeadlessHost::picture1() { return picture1_; }

void HeadlessHost::setPicture1Height(float height) {
  picture1Sizes.push_back('h');
  // The float is truncated toward zero, so 102.9 becomes 102.
  picture1_.resize(picture1_.width(), static_cast<int>(height));
}

void HeadlessHost::setPicture1Width(float width) {
  picture1Sizes.push_back('w');
  picture1_.resize(static_cast<int>(width), picture1_.height());
}

RandomSource& HeadlessHost::random() { return source_ ? *source_ : scripted_; }
void HeadlessHost::endProgram() { ++endProgramCalls; }
void HeadlessHost::restoreWindowState() { ++restoreCalls; }

}  // namespace velmora::testing
