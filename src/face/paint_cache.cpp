/*
 * Avoids repeated drawing by remembering what earlier paints were made from. WholeRepaint raises a
 * flag around a repaint, and the canvas's paint reports back through notePaint while it is up.
 * Frame works in two steps, composed and then shown; the cache key of the first is part of the key
 * of the second, so a recomposed frame also renews the coloured picture.
 */
#include "face/paint_cache.h"

#include <QPainter>

#include "face/display_glyphs.h"
#include "face/face_controls.h"
#include "face/face_design.h"
#include "face/key_painting.h"

namespace PaintCache {

void WholeRepaint::repaint(QWidget* canvas)
{
    // The flag covers only a paint that runs inside this call. If repaintNow merely defers, the
    // later paint finds it down and is not recorded as a whole repaint.
    requested_ = true;
    repaintNow(canvas);
    requested_ = false;
}

void WholeRepaint::notePaint(const Inputs& now)
{
    if (requested_) {
        inputs_ = now;
        valid_ = true;
    } else if (!(inputs_ == now)) {
        // The canvas may now mix old and new content, so the next request must not be skipped. The
        // recorded inputs stay as they were.
        valid_ = false;
    }
}

const QPixmap& Frame::composed(const QPixmap& source, int digits, const QSize& pixels)
{
    if (source.isNull()) {
        // Dropping the kept frame forces a fresh composition once a picture arrives.
        frame_ = QPixmap();
        return frame_;
    }
    if (frame_.isNull() || frameDigits_ != digits || frameSource_ != source.cacheKey() ||
        framePixels_ != pixels) {
        // Each strip is scaled straight from the picture to its place at the canvas's
        // size: no full-size composition, and one smooth scaling per strip.
        QPixmap frame(pixels);
        // A new QPixmap starts with undefined contents.
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        const double sx = static_cast<double>(pixels.width()) / FaceDesign::kFaceWidth;
        const int h = FaceDesign::kFrameHeight;
        for (const DisplayGlyphs::Strip& strip : DisplayGlyphs::frameStrips(digits)) {
            // Edges are rounded, not widths, so neighbouring strips share an edge. On a canvas
            // 1000 wide with 10 digits, the second strip runs from 54 to 504, where the third
            // begins.
            const int left = qRound(strip.destX * sx);
            const int right = qRound((strip.destX + strip.destWidth) * sx);
            const QRect target(left, 0, right - left, pixels.height());
            KeyPainting::drawScaled(painter, source, QRect(strip.sourceX, 0, strip.sourceWidth, h), target,
                                    false);
        }
        frame_ = frame;
        frameDigits_ = digits;
        frameSource_ = source.cacheKey();
        framePixels_ = pixels;
    }
    return frame_;
}

// One opaque picture per colour, digit count and size, so that a paint is a plain copy.
const QPixmap& Frame::shown(const QPixmap& source, int digits, const QColor& colour, const QSize& pixels,
                            qreal ratio)
{
    const QPixmap& frame = composed(source, digits, pixels);
    const ShownKey key{frame.cacheKey(), colour.rgba(), pixels};
    if (shown_.isNull() || !(shownKey_ == key)) {
        QPixmap shown(pixels);
        shown.fill(colour);
        QPainter composer(&shown);
        composer.drawPixmap(0, 0, frame);
        composer.end();
        // Set after painting, so the frame above was laid down in plain device pixels.
        shown.setDevicePixelRatio(ratio);
        shown_ = shown;
        shownKey_ = key;
    }
    // The reference is to a member that a later call may replace.
    return shown_;
}

}  // namespace PaintCache
