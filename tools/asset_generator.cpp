// Writes the face's pictures and sounds into the folder given on the command line.
// Run on the offscreen platform; fails when the legend font is missing.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <stdexcept>

#include "asset_painting.h"
#include "sound_synthesis.h"

namespace {

void writeFile(const QDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

// The frame and the keyboards are the large pictures the face decodes at start: PNG
// quality 80 is zlib level 1, which decodes faster than the default and stays small.
constexpr int kFastDecoding = 80;

void writeImage(const QDir& dir, const QString& name, const QImage& image, int quality = -1)
{
    if (!image.save(dir.filePath(name), "PNG", quality))
        throw std::runtime_error("cannot write " + dir.filePath(name).toStdString());
}

void generate(const QDir& dir)
{
    checkLegendFont();
    for (const NamedImage& glyph : glyphImages())
        writeImage(dir, glyph.fileName, glyph.image);
    writeImage(dir, "DspFrm.png", frameImage(), kFastDecoding);
    const struct {
        const char* name;
        bool deleteDigit;
        Highlight highlight;
    } keyboards[] = {
        {"KxCxN.png", false, Highlight::None}, {"KxCxF.png", false, Highlight::F},
        {"KxCxG.png", false, Highlight::G},    {"KxDxN.png", true, Highlight::None},
        {"KxDxF.png", true, Highlight::F},     {"KxDxG.png", true, Highlight::G},
    };
    for (const auto& keyboard : keyboards)
        // Opaque throughout, saved without alpha so the face copies them instead of blending.
        writeImage(
            dir, keyboard.name,
            keyboardImage(keyboard.deleteDigit, keyboard.highlight).convertToFormat(QImage::Format_RGB32),
            kFastDecoding);
    writeImage(dir, "buBlack.png", buttonImage(false));
    writeImage(dir, "buGreen.png", buttonImage(true));
    for (const NamedSound& sound : soundFiles())
        writeFile(dir, sound.fileName, sound.wav);
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    try {
        generate(dir);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "asset generator: %s\n", error.what());
        return 1;
    }
    return 0;
}
