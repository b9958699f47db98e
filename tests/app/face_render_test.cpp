// Renders of the face at three scales, written into the build folder for review.
#include <QDir>

#include "face_fixture.h"

using FaceRender = FaceTest;

TEST_F(FaceRender, TvmExampleInBeginModeAtThreeScales)
{
    for (const double scale : {0.3, 0.5, 1.0}) {
        showFace(scale);
        clickKeys("g BEG 360 n 0.5 i 100000 PV 0 FV PMT");
        const QImage image = grabFace();
        EXPECT_EQ(image.width(), static_cast<int>(2400 * scale)) << scale;
        // Not blank: the body is dark, the display light, the legends white.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 50) << scale;
        const QString file = QDir(QCoreApplication::applicationDirPath())
                                 .filePath(QStringLiteral("../face-%1.png").arg(scale, 0, 'f', 1));
        EXPECT_TRUE(image.save(file)) << file.toStdString();
    }
}

TEST_F(FaceRender, SixteenDigitsWidenTheWindow)
{
    Settings_Vars::nDigits = 16;
    showFace(0.5);
    clickKeys("f 9 2 1/x");
    const QImage image = grabFace();
    // The window reaches past the ten-digit frame's edge and keeps its colour.
    const QColor window = image.pixelColor(designPoint(1500, 250));
    EXPECT_NEAR(window.green(), Global_Variables::colorDsp.green(), 4);
    EXPECT_NEAR(window.red(), Global_Variables::colorDsp.red(), 4);
    EXPECT_EQ(calc->Display()->width(), 880);
    EXPECT_TRUE(
        image.save(QDir(QCoreApplication::applicationDirPath()).filePath("../face-0.5-16digits.png")));
}
