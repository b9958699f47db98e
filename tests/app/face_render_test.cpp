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
        ASSERT_EQ(image.width(), static_cast<int>(2400 * scale));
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
