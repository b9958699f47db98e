// The face's paint caches: a whole repaint is left out only when it would draw the
// same, and a kept frame picture never outlives what it was made from.
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include "face/face_controls.h"
#include "face/face_design.h"
#include "face/paint_cache.h"

TEST(FacePaintCache, AWholeRepaintIsLeftOutOnlyWhenItWouldDrawTheSame)
{
    Canvas canvas;
    canvas.resize(40, 30);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    PaintCache::WholeRepaint cache;
    PaintCache::Inputs inputs{1, 2, 10, canvas.size()};
    int paints = 0;
    canvas.onPaint = [&](QPainter&) {
        ++paints;
        cache.notePaint(inputs);
    };
    // The number of paints one request brings.
    auto request = [&] {
        const int before = paints;
        cache.request(&canvas, [&] { return inputs; });
        return paints - before;
    };

    EXPECT_EQ(request(), 1);  // nothing drawn to compare with yet
    EXPECT_EQ(request(), 0);
    inputs.other = 3;
    EXPECT_EQ(request(), 1);
    // A paint of the canvas's own that saw the same inputs keeps the last repaint good...
    canvas.repaint();
    EXPECT_EQ(request(), 0);
    // ...one that saw others (a key repainted over part of it) does not, even once the
    // inputs are back to what the last whole repaint drew.
    inputs.digits = 12;
    canvas.repaint();
    inputs.digits = 10;
    EXPECT_EQ(request(), 1);
    EXPECT_EQ(request(), 0);
}

TEST(FacePaintCache, TheShownFrameFollowsItsPictureAndColour)
{
    // A frame picture opaque at its left end only, shown at a tenth of its size.
    QPixmap source(FaceDesign::kFaceWidth, FaceDesign::kFrameHeight);
    source.fill(Qt::transparent);
    {
        QPainter painter(&source);
        painter.fillRect(0, 0, 100, FaceDesign::kFrameHeight, Qt::red);
    }
    const QSize pixels(FaceDesign::kFaceWidth / 10, FaceDesign::kFrameHeight / 10);
    PaintCache::Frame frame;
    auto shown = [&](const QPixmap& picture, const QColor& colour, QPoint at) {
        return frame.shown(picture, 10, colour, pixels, 1.0).toImage().pixelColor(at);
    };
    const QPoint edge(2, 20);
    const QPoint window(120, 20);

    EXPECT_EQ(shown(source, Qt::green, edge), QColor(Qt::red));
    EXPECT_EQ(shown(source, Qt::green, window), QColor(Qt::green));
    EXPECT_EQ(shown(source, Qt::blue, window), QColor(Qt::blue));
    QPixmap repainted = source;
    repainted.fill(Qt::yellow);
    EXPECT_EQ(shown(repainted, Qt::blue, window), QColor(Qt::yellow));
    EXPECT_EQ(shown(QPixmap(), Qt::blue, edge), QColor(Qt::blue));  // a missing picture leaves the colour
}
