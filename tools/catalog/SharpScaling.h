#pragma once

#include <QImage>

#include <QRect>

// The area of the picture (any format; the result is RGB32) scaled to width × height with a Lanczos filter
// of three lobes, widened by the reduction factor: detail finer than the new pixels is filtered out, the
// rest stays as sharp as it can be. QImage's smooth scaling averages boxes of pixels, which softens a
// photograph reduced many times.
QImage ScaledSharply(const QImage &picture, const QRect &area, int width, int height);
