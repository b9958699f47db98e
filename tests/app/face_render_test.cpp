// Renders of the face at three scales, written into the build folder for review.
#include <QDir>

#include "core/key_helper.h"
#include "face_fixture.h"


class FaceRender : public FaceTest {
protected:
    void clickKeys(std::string_view text)
    {
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find(' ', start);
            if (end == std::string_view::npos)
                end = text.size();
            const std::string_view token = text.substr(start, end - start);
            if (!token.empty()) {
                const bool number = token.find_first_not_of("0123456789.") == std::string_view::npos;
                if (number)
                    for (char c : token)
                        click(KeyHelper::keyIndex(std::string_view(&c, 1)));
                else
                    click(KeyHelper::keyIndex(token));
            }
            start = end + 1;
        }
    }
};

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
