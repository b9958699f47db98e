// Which keyboard picture the keyboard canvas and each key show, and the drawing of
// scaled copies that stay sharp at every face scale.
#pragma once

#include <QPixmap>
#include <QRect>

class QPainter;

namespace KeyPainting {

// The picture behind the keys: F while f is pending and highlighting is on, else N;
// C or D by the CLx setting. Never G.
QPixmap keyboardPicture();
// The picture a key cuts its rectangle from: F or G while f or g is pending and
// highlighting is on, else N; C or D by the CLx setting.
QPixmap keyPicture();

// Draws the source rectangle of a picture into the target rectangle (from 0, 0).
// A copy scaled once with smooth filtering at the device pixel ratio is kept for
// the current size; plain bilinear drawing leaves ragged legends.
void drawScaled(QPainter& painter, const QPixmap& picture, const QRect& source, const QSize& target);
// The same into a target rectangle anywhere on the painter's device; without keep,
// for a caller that keeps what it draws, the scaled copy is not kept.
void drawScaled(QPainter& painter, const QPixmap& picture, const QRect& source, const QRect& target,
                bool keep = true);
// Forgets every kept copy (the face changed size).
void clearScaledCopies();

}  // namespace KeyPainting
