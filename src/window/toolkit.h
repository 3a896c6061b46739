// Toolkit services of the window: the event pump, pictures from BMP files,
// ending the program and the visible flag of a control.
//
// Everything runs on the one GUI thread. Events reach their handlers only
// while events are being processed: inside processEvents() or the
// application's own event loop.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "picture.h"

class QByteArray;

namespace velmora {

// Flushes every canvas view's dirty rectangle to the screen (as a widget
// update), then dispatches every pending input, paint and timer event to its
// handler, nested on the calling thread, and returns. Never waits.
void processEvents();

// The picture of a BMP file, named by a bare name taken from the working
// directory. A missing, empty, truncated or non-BMP file, or one whose header
// claims more than kMaxPictureSide pixels on a side or kMaxPicturePixels in
// all, gives nullopt; the header is checked before anything is allocated.
std::optional<Picture> loadPicture(const std::string& bareName);
// The same checks and decoding for BMP bytes already in memory.
std::optional<Picture> pictureFromBmpBytes(const QByteArray& bytes);
// A BMP picture built into the program (a Qt resource path such as
// ":/pictures/example7.bmp").
std::optional<Picture> loadResourcePicture(const QString& path);

constexpr int kMaxPictureSide = 16384;               // widest or highest picture accepted
constexpr long long kMaxPicturePixels = 16LL << 20;  // most pixels a picture may have (64 MB decoded)

// Ends the process at once: no handler runs after it, the window's unload
// and termination handlers included. With a hook installed (tests) it calls
// the hook instead and returns.
void endProgram();
void setEndProgramHookForTesting(std::function<void()> hook);

// The visible flag of a control as last set (hidden: not drawn, no input).
// Unlike QWidget::isVisible it does not depend on the window being shown.
inline bool visibleFlag(const QWidget* widget) { return widget && !widget->isHidden(); }

}  // namespace velmora
