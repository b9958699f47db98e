// The key-sequence annunciator shows each of its texts whole at every face scale:
// no letter cut at the sides, no placeholder lost below the label.
#include <QDir>
#include <QPainter>
#include <map>
#include <string>

#include "face_fixture.h"

namespace {

// Every text the decoder shows there, placeholders included.
const char* const kSequenceTexts[] = {
    "FIX _",  "STO_",    "RCL_",    "RCL G _", "STO÷_",    "RCL÷_",    "STOx_",  "RCLx_",
    "STO^_",  "RCL^_",   "STO-_",   "RCL-_",   "STO+_",    "RCL+_",    "STO 1_", "RCL 1_",
    "GTO___", "GTO 1__", "GTO 12_", "GTO.___", "GTO .1__", "GTO .12_",
};

const double kScales[] = {0.25, 0.3, 0.35, 0.4, 0.5, 0.75, 1.0, 1.5, 2.0};

bool isInk(QRgb pixel) { return qAlpha(pixel) > 32; }

// The box around a picture's ink; empty when there is none.
QRect inkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The width-to-height ratio of the text's ink, drawn large and unclipped.
double referenceRatio(const QString& text, const QFont& labelFont)
{
    QFont font = labelFont;
    font.setPixelSize(200);
    QImage image(2400, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(100, 280), text);
    painter.end();
    const QRect box = inkBox(image);
    return static_cast<double>(box.width()) / box.height();
}

}  // namespace

class FaceSequence : public FaceTest {
protected:
    void SetUp() override
    {
        FaceTest::SetUp();
        resetCalculator();
    }

    QImage shown(const char* text)
    {
        Calculator::lblSeq = text;
        calc->UpdateDisplay();
        return calc->lblSequence()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }
};

TEST_F(FaceSequence, EveryTextShowsWholeAtEveryScale)
{
    std::map<std::string, double> reference;
    for (const char* text : kSequenceTexts)
        reference[text] = referenceRatio(QString::fromUtf8(text), calc->lblSequence()->font());
    for (const double scale : kScales) {
        Global_Variables::scrScale = scale;
        calc->UpdateLayout();
        // Every text, one under the other on the display's colour, for a look.
        const QSize label = calc->lblSequence()->size() * calc->devicePixelRatio();
        QImage sheet(label.width() + 8,
                     (label.height() + 4) * static_cast<int>(std::size(kSequenceTexts)) + 4,
                     QImage::Format_ARGB32);
        sheet.fill(QColor(200, 220, 170));
        QPainter painter(&sheet);
        int row = 0;
        for (const char* text : kSequenceTexts) {
            const QImage image = shown(text);
            const QPoint at(4, 4 + row++ * (label.height() + 4));
            painter.fillRect(QRect(at, image.size()), QColor(225, 240, 200));
            painter.drawImage(at, image);
            const QRect box = inkBox(image);
            const std::string where = std::string(text) + " at " + std::to_string(scale);
            EXPECT_FALSE(box.isEmpty()) << where;
            if (box.isEmpty())
                continue;
            // Ink touching an edge of the label is ink cut off there.
            EXPECT_GT(box.left(), 0) << where;
            EXPECT_LT(box.right(), image.width() - 1) << where;
            EXPECT_GT(box.top(), 0) << where;
            EXPECT_LT(box.bottom(), image.height() - 1) << where;
            // A placeholder lost below the label, or a letter lost at a side, changes
            // the ink's proportions from those of the whole text.
            const double ratio = static_cast<double>(box.width()) / box.height();
            EXPECT_NEAR(ratio / reference[text], 1.0, 0.15) << where;
        }
        painter.end();
        sheet.save(QDir(QCoreApplication::applicationDirPath())
                       .filePath(QStringLiteral("../sequence-%1.png").arg(scale, 0, 'f', 2)));
    }
}

// As the user gets there: g GTO 1 2 on the face, with every other annunciator lit.
TEST_F(FaceSequence, AGotoBeingKeyedShowsWholeBesideTheOtherAnnunciators)
{
    for (const double scale : {0.25, 0.3, 1.0, 2.0}) {
        SCOPED_TRACE(scale);
        showFace(scale);
        resetCalculator();
        Calculator::Fin->Begin = true;
        Calculator::Fin->Odd = true;
        clickKeys("g GTO 1 2");
        EXPECT_EQ(calc->lblSequence()->text(), QStringLiteral("GTO 12_"));
        const QImage image = calc->lblSequence()->grab().toImage();
        const QRect box = inkBox(image);
        EXPECT_TRUE(QRect(1, 1, image.width() - 2, image.height() - 2).contains(box)) << scale;
        for (const custLBL* other : {calc->lblMDY(), calc->lblOdd()}) {
            EXPECT_TRUE(other->isVisible());
            EXPECT_FALSE(other->geometry().intersects(calc->lblSequence()->geometry())) << scale;
        }
        const QImage row = calc->backFrame()
                               ->grab(QRect(QPoint(0, calc->lblSequence()->y()),
                                            QSize(calc->backFrame()->width(), calc->lblSequence()->height())))
                               .toImage();
        row.save(QDir(QCoreApplication::applicationDirPath())
                     .filePath(QStringLiteral("../annunciators-%1.png").arg(scale, 0, 'f', 2)));
    }
}
