// What the face's canvases keep between paints, so that a paint drawing what the
// last one drew costs a comparison or a plain copy.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

class QWidget;

namespace PaintCache {

// What a canvas's paint depends on.
struct Inputs {
    qint64 picture = 0;
    qint64 other = 0;
    int digits = 0;
    QSize size;
    bool operator==(const Inputs&) const = default;
};

// Every key press and release asks for the keyboard anew, and most change nothing
// on it: this remembers what a whole repaint of the canvas drew and leaves out a
// repaint that would draw the same. Any other paint that finds the state changed
// (a key's repaint over part of the canvas) makes it paint again next time.
class WholeRepaint {
public:
    // Repaints the canvas at once unless its last whole repaint drew what inputs()
    // gives. That is asked only once there is a paint to compare with: before the
    // first, asking would wait for pictures still decoding.
    template <typename Read> void request(QWidget* canvas, Read inputs)
    {
        if (valid_ && inputs_ == inputs())
            return;
        repaint(canvas);
    }
    // Called by the canvas's paint with what it draws.
    void notePaint(const Inputs& now);

private:
    void repaint(QWidget* canvas);

    Inputs inputs_;
    bool valid_ = false;
    bool requested_ = false;
};

// The display frame as the top band shows it: the picture's strips for one digit
// count composed at the canvas's pixel size, laid over the display colour. Each
// step is kept until what it depends on changes.
class Frame {
public:
    // Only the colour while the picture is missing.
    const QPixmap& shown(const QPixmap& source, int digits, const QColor& colour, const QSize& pixels,
                         qreal ratio);

private:
    const QPixmap& composed(const QPixmap& source, int digits, const QSize& pixels);

    QPixmap frame_;
    int frameDigits_ = 0;
    qint64 frameSource_ = 0;
    QSize framePixels_;

    struct ShownKey {
        qint64 frame = 0;
        QRgb colour = 0;
        QSize pixels;
        bool operator==(const ShownKey&) const = default;
    };
    QPixmap shown_;
    ShownKey shownKey_;
};

}  // namespace PaintCache
