// The generated pictures and sounds: names, sizes, the geometry the face relies on,
// and the same bytes on every run.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <tuple>

#include "face/assets.h"
#include "face/face_design.h"
#include "gui/assets.h"

namespace {

QDir generated() { return QDir(QCoreApplication::applicationDirPath() + "/Resources"); }

QImage picture(const QString& name)
{
    QImage image(generated().filePath(name));
    return image.convertToFormat(QImage::Format_ARGB32);
}

const QStringList kSounds = {"Click",       "ClickUp", "Glass",      "RunStop",
                             "StaplerDown", "Swift",   "TypeReturn", "Error"};

bool insideAnyKey(int x, int y)
{
    for (const auto& key : FaceDesign::kKeys)
        if (QRect(key.oX, key.oY - 440, key.oW, key.oH).contains(x, y))
            return true;
    return false;
}

// The bounding box of every pixel that differs between two pictures.
QRect differences(const QImage& a, const QImage& b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (ra[x] != rb[x])
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

}  // namespace

TEST(FaceAssets, EveryPictureHasItsNameAndSize)
{
    const struct {
        QStringList names;
        QSize size;
    } groups[] = {
        {{"d00",    "d01", "d02", "d03", "d04", "d05", "d06", "d07", "d08", "d09",
          "dminus", "cE",  "cP",  "ciu", "cnu", "cuu", "cru", "crd", "cod", "cBlank"},
         {80, 120}},
        {{"dpoint", "dcoma"}, {20, 36}},
        {{"DspFrm"}, {2400, 440}},
        {{"KxCxN", "KxCxF", "KxCxG", "KxDxN", "KxDxF", "KxDxG"}, {2400, 960}},
        {{"buBlack", "buGreen"}, {60, 60}},
    };
    int count = 0;
    for (const auto& group : groups)
        for (const QString& name : group.names) {
            EXPECT_EQ(picture(name + ".png").size(), group.size) << name.toStdString();
            ++count;
        }
    EXPECT_EQ(count, 31);
    EXPECT_EQ(generated().entryList({"*.png"}, QDir::Files).size(), 31);
    EXPECT_EQ(generated().entryList({"*.wav"}, QDir::Files).size(), 8);
}

TEST(FaceAssets, GlyphsAreInkOnTransparencyAndTheBlankIsEmptyOfInk)
{
    const QImage eight = picture("d08.png");
    EXPECT_EQ(qAlpha(eight.pixel(0, 0)), 0);
    EXPECT_GT(qAlpha(eight.pixel(40, 12)), 200);  // the top segment
    EXPECT_LT(qGray(eight.pixel(40, 12)), 60);    // dark ink
    const QImage blank = picture("cBlank.png");
    // Stop at the first inked pixel: a wrong picture would fail on thousands.
    bool clean = true;
    for (int y = 0; clean && y < blank.height(); ++y)
        for (int x = 0; clean && x < blank.width(); ++x) {
            const int alpha = qAlpha(blank.pixel(x, y));
            clean = alpha < 40;
            EXPECT_TRUE(clean) << "alpha " << alpha << " at " << x << "," << y;
        }
    // The point's dot ends on the digits' baseline: y 112 of a cell is y 20 of the point.
    const QImage point = picture("dpoint.png");
    EXPECT_GT(qAlpha(point.pixel(9, 18)), 200);
    EXPECT_EQ(qAlpha(point.pixel(9, 24)), 0);
    EXPECT_GT(qAlpha(eight.pixel(40, 110)), 200);
    EXPECT_EQ(qAlpha(eight.pixel(40, 116)), 0);
}

TEST(FaceAssets, FrameStretchColumnsAreUniformAndTheWindowTransparent)
{
    const QImage frame = picture("DspFrm.png");
    // Stop at the first differing pixel: a wrong picture would fail on thousands.
    bool uniform = true;
    for (int y = 0; uniform && y < 440; ++y)
        for (const int first : {FaceDesign::kFrameStretchLeft, FaceDesign::kFrameStretchRight})
            for (int x = first + 1; uniform && x < first + 20; ++x) {
                uniform = frame.pixel(x, y) == frame.pixel(first, y);
                EXPECT_TRUE(uniform) << x << "," << y << " differs from " << first << "," << y;
            }
    EXPECT_EQ(qAlpha(frame.pixel(700, 200)), 0);   // the LCD window
    EXPECT_EQ(qAlpha(frame.pixel(1000, 320)), 0);  // behind the annunciators
    EXPECT_EQ(qAlpha(frame.pixel(20, 20)), 255);   // the body
    EXPECT_EQ(qAlpha(frame.pixel(1500, 200)), 255);
    EXPECT_LT(qGray(frame.pixel(1500, 200)), 90);  // dark
}

TEST(FaceAssets, KeyboardVariantsDifferOnlyWhereTheyShould)
{
    const QImage cn = picture("KxCxN.png"), cg = picture("KxCxG.png"), cf = picture("KxCxF.png");
    const QImage dn = picture("KxDxN.png"), dg = picture("KxDxG.png");
    // G lights the g legends on the caps, nothing outside the keys.
    const QRect g = differences(cn, cg);
    ASSERT_FALSE(g.isEmpty());
    // Stop at the first stray pixel: one is enough to show the fault.
    bool onKeys = true;
    for (int y = g.top(); onKeys && y <= g.bottom(); ++y)
        for (int x = g.left(); onKeys && x <= g.right(); ++x)
            if (cn.pixel(x, y) != cg.pixel(x, y)) {
                onKeys = insideAnyKey(x, y);
                EXPECT_TRUE(onKeys) << x << "," << y;
            }
    // F lights the f legends, above the caps.
    EXPECT_FALSE(differences(cn, cf).isEmpty());
    // D labels only the CLx key otherwise.
    const auto& clx = FaceDesign::kKeys[29];
    const QRect clxRect(clx.oX, clx.oY - 440, clx.oW, clx.oH);
    for (const auto& [legends, c, d] : {std::tuple{"plain", cn, dn}, std::tuple{"g", cg, dg}}) {
        SCOPED_TRACE(legends);
        const QRect box = differences(c, d);
        EXPECT_FALSE(box.isEmpty());
        if (box.isEmpty())
            continue;
        EXPECT_TRUE(clxRect.contains(box))
            << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
    }
    // Opaque caps exactly on the key rectangles: the corners follow the overlay's arcs.
    const auto& key = FaceDesign::kKeys[0];
    EXPECT_EQ(qAlpha(cn.pixel(key.oX + 92, key.oY - 440 + 2)), 255);
    EXPECT_NE(cn.pixel(key.oX, key.oY - 440), cn.pixel(key.oX + 92, key.oY - 440 + 2));
}

// The first f or g would decode its lit keyboard while the key is down: the plain
// keyboard's first use starts decoding the two lit ones of the same CLx label.
TEST(FaceAssets, APlainKeyboardsFirstUseFetchesItsLitOnes)
{
    Assets::resetCache();
    const QStringList cx{"KxCxF.png", "KxCxG.png"}, dx{"KxDxF.png", "KxDxG.png"};
    for (const QString& lit : cx + dx)
        EXPECT_FALSE(Assets::isFetched(lit)) << lit.toStdString();
    FaceAssets::KxCxN();
    for (const QString& lit : cx)
        EXPECT_TRUE(Assets::isFetched(lit)) << lit.toStdString();
    for (const QString& lit : dx)
        EXPECT_FALSE(Assets::isFetched(lit)) << lit.toStdString();
    EXPECT_EQ(FaceAssets::KxCxG().toImage().convertToFormat(QImage::Format_ARGB32), picture("KxCxG.png"));
    FaceAssets::KxDxN();
    for (const QString& lit : dx)
        EXPECT_TRUE(Assets::isFetched(lit)) << lit.toStdString();
    Assets::resetCache();
}

TEST(FaceAssets, ButtonsHaveAUniformMiddleSlice)
{
    for (const QString name : {"buBlack.png", "buGreen.png"}) {
        const QImage button = picture(name);
        // Stop at the first differing pixel of this picture; the other picture is still scanned.
        bool uniform = true;
        for (int y = 0; uniform && y < 60; ++y)
            for (int x = 21; uniform && x < 40; ++x) {
                uniform = button.pixel(x, y) == button.pixel(20, y);
                EXPECT_TRUE(uniform) << name.toStdString() << " " << x << "," << y;
            }
    }
}

TEST(FaceAssets, SoundsAreShortQuietPcmWaves)
{
    for (const QString& name : kSounds) {
        SCOPED_TRACE(name.toStdString());
        QFile file(generated().filePath(name + ".wav"));
        const QByteArray wav = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        EXPECT_GT(wav.size(), 44);
        if (wav.size() <= 44)  // no header to read
            continue;
        const char* d = wav.constData();
        EXPECT_EQ(wav.left(4), "RIFF");
        EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(qFromLittleEndian<quint32>(d + 4), static_cast<quint32>(wav.size() - 8));
        EXPECT_EQ(qFromLittleEndian<quint16>(d + 20), 1);  // PCM
        EXPECT_EQ(qFromLittleEndian<quint16>(d + 22), 1);  // mono
        EXPECT_EQ(qFromLittleEndian<quint32>(d + 24), 44100U);
        EXPECT_EQ(qFromLittleEndian<quint16>(d + 34), 16);
        EXPECT_EQ(wav.mid(36, 4), "data");
        const quint32 bytes = qFromLittleEndian<quint32>(d + 40);
        EXPECT_EQ(bytes, static_cast<quint32>(wav.size() - 44));
        EXPECT_LT(bytes, 44100U * 2);  // under a second
        int peak = 0;
        for (quint32 i = 0; i + 1 < bytes; i += 2)
            peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(d + 44 + i))));
        EXPECT_LE(peak, 23198);  // -3 dBFS
        EXPECT_GT(peak, 20000);
        // Faded in and out: the first and last samples are silent.
        EXPECT_EQ(qFromLittleEndian<qint16>(d + 44), 0);
        EXPECT_LT(std::abs(int(qFromLittleEndian<qint16>(d + 44 + bytes - 2))), 400);
    }
}

TEST(FaceAssets, TheGeneratorWritesTheSameBytesEveryRun)
{
    QTemporaryDir again;
    ASSERT_TRUE(again.isValid());
    const QString generator = QCoreApplication::applicationDirPath() + "/../tools/q7x_asset_generator";
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    run.setProcessEnvironment(env);
    run.start(generator, {again.path()});
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    const QStringList files = generated().entryList(QDir::Files);
    ASSERT_EQ(files.size(), 39);
    for (const QString& name : files) {
        QFile a(generated().filePath(name)), b(QDir(again.path()).filePath(name));
        EXPECT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.readAll() == b.readAll())
            << name.toStdString();
    }
}
