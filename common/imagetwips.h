#pragma once
// The pictures the diagram editors put on the clipboard: a white image of a
// rectangle of the canvas (twips) at a given resolution, and a painter on it
// that works in the canvas's twips, so each object is drawn at its own
// coordinates and what lies beyond the rectangle is cut at the edges.

#include <QImage>
#include <QPainter>

namespace zo {

// At least one pixel each way.
QImage imageTwips(int x1, int y1, int x2, int y2, double pixelsParTwip);

// Sets `p`, open on such an image, to draw canvas twips: (x1, y1) at the
// image's corner, lines without antialiasing, text smoothed, transparent
// text backgrounds.
void peintEnTwips(QPainter &p, int x1, int y1, double pixelsParTwip);

}  // namespace zo
