#include "asset_painting.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <stdexcept>

#include "face/face_design.h"
#include "key_legends.h"

namespace {

// ---- display glyphs ----------------------------------------------------------

constexpr int kCellW = 80;
constexpr int kCellH = 120;
constexpr double kSegThick = 11.0;
constexpr double kSegGap = 1.6;
// Segment centre lines inside the cell; the ink's bottom edge (y 112) is the
// baseline on which the point and the comma sit.
constexpr double kLeft = 14 + kSegThick / 2;
constexpr double kRight = 64 - kSegThick / 2;
constexpr double kTop = 8 + kSegThick / 2;
constexpr double kBottom = 112 - kSegThick / 2;
constexpr double kMiddle = (kTop + kBottom) / 2;
constexpr double kBaseline = 112;
constexpr double kSlant = 0.06;  // LCD digits lean slightly to the right

const QColor kInk(22, 26, 20);
const QColor kGhost(22, 26, 20, 14);  // unlit segments, faintly visible as on a real LCD

QPointF slanted(double x, double y) { return {x + (kBaseline - y) * kSlant, y}; }

QPolygonF horizontalSegment(double y)
{
    const double h = kSegThick / 2;
    const double x0 = kLeft + kSegGap;
    const double x1 = kRight - kSegGap;
    return QPolygonF({slanted(x0, y), slanted(x0 + h, y - h), slanted(x1 - h, y - h), slanted(x1, y),
                      slanted(x1 - h, y + h), slanted(x0 + h, y + h)});
}

QPolygonF verticalSegment(double x, double y0, double y1)
{
    const double h = kSegThick / 2;
    y0 += kSegGap;
    y1 -= kSegGap;
    return QPolygonF({slanted(x, y0), slanted(x + h, y0 + h), slanted(x + h, y1 - h), slanted(x, y1),
                      slanted(x - h, y1 - h), slanted(x - h, y0 + h)});
}

// Segments a to g in the usual order: top, upper right, lower right, bottom,
// lower left, upper left, middle.
std::vector<QPolygonF> segments()
{
    return {horizontalSegment(kTop),
            verticalSegment(kRight, kTop, kMiddle),
            verticalSegment(kRight, kMiddle, kBottom),
            horizontalSegment(kBottom),
            verticalSegment(kLeft, kMiddle, kBottom),
            verticalSegment(kLeft, kTop, kMiddle),
            horizontalSegment(kMiddle)};
}

// The leg of the upper-case R, from the middle down to the lower right.
QPolygonF rLeg()
{
    const double h = kSegThick / 2;
    const double x = (kLeft + kRight) / 2 - 4;
    return QPolygonF({slanted(x, kMiddle + h), slanted(x + kSegThick, kMiddle + h),
                      slanted(kRight + h, kBottom + h), slanted(kRight - h - 2, kBottom + h)});
}

QImage glyphCell(const QString& lit, bool withLeg)
{
    QImage image(kCellW, kCellH, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const auto segs = segments();
    for (int i = 0; i < 7; ++i) {
        const bool on = lit.contains(QChar(u'a' + i));
        p.setBrush(on ? kInk : kGhost);
        p.drawPolygon(segs[static_cast<size_t>(i)]);
    }
    if (withLeg) {
        p.setBrush(kInk);
        p.drawPolygon(rLeg());
    }
    return image;
}

// The point's dot ends on the digits' baseline: the separator picture is placed
// with its top at y 92 of the display picture.
constexpr double kSeparatorTop = 92;

QImage separator(bool comma)
{
    QImage image(20, 36, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    const double bottom = kBaseline - kSeparatorTop;
    p.drawRect(QRectF(4, bottom - kSegThick, kSegThick, kSegThick));
    if (comma)
        p.drawPolygon(QPolygonF({QPointF(4 + kSegThick, bottom - 1), QPointF(4 + kSegThick, bottom + 3),
                                 QPointF(5, 34), QPointF(2, 34), QPointF(6, bottom - 1)}));
    return image;
}

}  // namespace

std::vector<NamedImage> glyphImages()
{
    struct Cell {
        const char* name;
        const char* lit;
        bool leg = false;
    };
    static const Cell cells[] = {
        {"d00", "abcdef"}, {"d01", "bc"},          {"d02", "abdeg"}, {"d03", "abcdg"},   {"d04", "bcfg"},
        {"d05", "acdfg"},  {"d06", "acdefg"},      {"d07", "abc"},   {"d08", "abcdefg"}, {"d09", "abcdfg"},
        {"dminus", "g"},   {"cE", "adefg"},        {"cP", "abefg"},  {"ciu", "ef"},      {"cnu", "abcef"},
        {"cuu", "bcdef"},  {"cru", "abefg", true}, {"crd", "eg"},    {"cod", "cdeg"},    {"cBlank", ""},
    };
    std::vector<NamedImage> images;
    for (const Cell& cell : cells)
        images.push_back(
            {QString::fromLatin1(cell.name) + ".png", glyphCell(QString::fromLatin1(cell.lit), cell.leg)});
    images.push_back({"dpoint.png", separator(false)});
    images.push_back({"dcoma.png", separator(true)});
    return images;
}

// ---- the display frame --------------------------------------------------------

namespace {

const QString kLegendFamily = QStringLiteral("DejaVu Sans");

QFont legendFont(double pixelSize, bool bold = true)
{
    QFont font(kLegendFamily);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The text as a path centred on the point, shrunk until its ink fits maxWidth x
// maxHeight: a legend is never clipped. Capitals are centred, so a descender or a
// point sits where the eye expects it.
QPainterPath fittedText(const QString& text, double pixelSize, double maxWidth, double maxHeight,
                        QPointF centre, bool bold = true)
{
    QPainterPath path;
    double capHeight = 0;
    for (double size = pixelSize; size >= 6; size -= 1) {
        const QFont font = legendFont(size, bold);
        path = QPainterPath();
        path.addText(0, 0, font, text);
        capHeight = QFontMetricsF(font).capHeight();
        const QRectF ink = path.boundingRect();
        if (ink.width() <= maxWidth && ink.height() <= maxHeight)
            break;
    }
    const QRectF ink = path.boundingRect();
    QPointF shift(centre.x() - ink.center().x(), centre.y() + capHeight / 2);
    // Keep the ink inside the box even when capitals-centring would push it out.
    const double top = ink.top() + shift.y(), bottom = ink.bottom() + shift.y();
    if (top < centre.y() - maxHeight / 2)
        shift.ry() += centre.y() - maxHeight / 2 - top;
    else if (bottom > centre.y() + maxHeight / 2)
        shift.ry() -= bottom - (centre.y() + maxHeight / 2);
    return path.translated(shift);
}

// The same, with the ink's baseline at a given y (legends of one row line up).
QPainterPath fittedTextOnBaseline(const QString& text, double pixelSize, double maxWidth, double centreX,
                                  double baseline)
{
    QPainterPath path;
    for (double size = pixelSize; size >= 6; size -= 1) {
        path = QPainterPath();
        path.addText(0, 0, legendFont(size), text);
        if (path.boundingRect().width() <= maxWidth)
            break;
    }
    return path.translated(centreX - path.boundingRect().center().x(), baseline);
}

const QColor kBodyTop(52, 52, 56);
const QColor kBodyBottom(34, 34, 37);

void fillBody(QPainter& p, const QRect& area, const QColor& top, const QColor& bottom)
{
    QLinearGradient body(0, area.top(), 0, area.bottom());
    body.setColorAt(0, top);
    body.setColorAt(1, bottom);
    p.fillRect(area, body);
}

}  // namespace

QImage frameImage()
{
    using namespace FaceDesign;
    QImage image(kFaceWidth, kFrameHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Everything between the bezel and the name varies only from top to bottom, so
    // the two stretched columns repeat it exactly.
    fillBody(p, image.rect(), QColor(60, 60, 64), kBodyTop);
    p.fillRect(QRect(0, 0, kFaceWidth, 3), QColor(98, 98, 104));
    QLinearGradient trim(0, 418, 0, 432);
    trim.setColorAt(0, QColor(200, 200, 205));
    trim.setColorAt(0.5, QColor(130, 130, 136));
    trim.setColorAt(1, QColor(70, 70, 74));
    p.fillRect(QRect(0, 418, kFaceWidth, 14), trim);
    p.fillRect(QRect(0, 432, kFaceWidth, 8), kBodyTop);

    // The bezel: outer edge at 40..1300 x 70..390, corners only inside the strips
    // that are copied in place.
    const QRectF bezel(40, 70, 1260, 320);
    p.setPen(QPen(QColor(110, 110, 116), 3));
    QLinearGradient bezelFill(0, 70, 0, 390);
    bezelFill.setColorAt(0, QColor(14, 14, 16));
    bezelFill.setColorAt(1, QColor(28, 28, 31));
    p.setBrush(bezelFill);
    p.drawRoundedRect(bezel.adjusted(1.5, 1.5, -1.5, -1.5), 26, 26);

    // The LCD window is left transparent: the frame paint fills it with the display colour.
    const Rect w = kLcdWindow;
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(w.oX, w.oY, w.oW, w.oH), 8, 8);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // A soft inner shadow along the window's top edge, as on a recessed glass.
    QLinearGradient shade(0, w.oY, 0, w.oY + 12);
    shade.setColorAt(0, QColor(0, 0, 0, 90));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(w.oX + 8, w.oY, w.oW - 16, 12), shade);

    // The name, in the part that is copied in place.
    const double nameCentre = kFrameNameLeft + (kFaceWidth - kFrameNameLeft) / 2.0;
    p.setBrush(QColor(225, 225, 230));
    p.drawPath(fittedText(QStringLiteral("OMBRIX"), 86, 360, 90, QPointF(nameCentre, 175)));
    p.setBrush(QColor(214, 170, 72));
    p.drawPath(fittedText(QStringLiteral("Q7X Kestro"), 52, 360, 60, QPointF(nameCentre, 265), false));
    p.fillRect(QRectF(nameCentre - 150, 318, 300, 3), QColor(214, 170, 72));
    return image;
}

// ---- the keyboards ------------------------------------------------------------

namespace {

const QColor kMainInk(246, 246, 246);
const QColor kGold(222, 168, 58);
const QColor kGoldLit(255, 232, 120);
const QColor kBlue(92, 160, 236);
const QColor kBlueLit(190, 232, 255);

QRectF keyRect(const FaceDesign::KeyDesign& key)
{
    return QRectF(key.oX, key.oY - FaceDesign::kKeyboardTop, key.oW, key.oH);
}

void drawLegend(QPainter& p, const QPainterPath& path, const QColor& ink, bool lit)
{
    p.setPen(Qt::NoPen);
    if (lit) {
        // A halo makes the lit legends read as lit, not merely brighter.
        QColor halo = ink;
        halo.setAlpha(90);
        p.strokePath(path, QPen(halo, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    p.fillPath(path, ink);
}

// The cap fills exactly the key rectangle, with the pressed overlay's corners; its
// upper face carries the main legend, its darker front the g legend.
void drawCap(QPainter& p, const FaceDesign::KeyDesign& key, const KeyLegend& legend, const QString& mainText,
             Highlight highlight)
{
    const QRectF r = keyRect(key);
    const double rx = r.width() * FaceDesign::kCornerFactor;
    const double ry = r.height() * FaceDesign::kCornerFactor;
    QColor top(84, 84, 90), bottom(40, 40, 44), faceTop(104, 104, 110), faceBottom(70, 70, 76);
    QColor mainInk = kMainInk;
    if (key.index == kFKey || key.index == kGKey) {
        const bool f = key.index == kFKey;
        top = f ? QColor(236, 186, 84) : QColor(96, 164, 236);
        bottom = f ? QColor(150, 108, 30) : QColor(36, 88, 150);
        faceTop = f ? QColor(250, 206, 110) : QColor(122, 186, 250);
        faceBottom = f ? QColor(206, 150, 50) : QColor(62, 124, 196);
        mainInk = QColor(24, 20, 14);
    }
    QLinearGradient capFill(0, r.top(), 0, r.bottom());
    capFill.setColorAt(0, top);
    capFill.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(capFill);
    p.drawRoundedRect(r, rx, ry, Qt::AbsoluteSize);

    const double frontHeight = 50;
    const QRectF face(r.left() + 9, r.top() + 7, r.width() - 18, r.height() - 7 - frontHeight);
    QLinearGradient faceFill(0, face.top(), 0, face.bottom());
    faceFill.setColorAt(0, faceTop);
    faceFill.setColorAt(1, faceBottom);
    p.setBrush(faceFill);
    p.drawRoundedRect(face, rx * 0.7, ry * 0.7, Qt::AbsoluteSize);
    // A thin light edge along the upper face's top, as light catches a key.
    p.fillRect(QRectF(face.left() + rx * 0.7, face.top(), face.width() - 1.4 * rx, 2),
               QColor(255, 255, 255, 40));

    const double mainSize = mainText.size() <= 2 ? 56 : 44;
    drawLegend(p, fittedText(mainText, mainSize, face.width() - 16, face.height() - 16, face.center()),
               mainInk, false);
    if (!legend.g.isEmpty()) {
        const QRectF front(r.left() + 10, r.bottom() - frontHeight, r.width() - 20, frontHeight);
        const bool lit = highlight == Highlight::G;
        drawLegend(p, fittedText(legend.g, 32, front.width(), front.height() - 12, front.center()),
                   lit ? kBlueLit : kBlue, lit);
    }
}

// f legends stand in the gap above their keys; those of the four clearing keys sit
// under one "CLEAR" bracket.
void drawFLegends(QPainter& p, Highlight highlight)
{
    const bool lit = highlight == Highlight::F;
    const QColor ink = lit ? kGoldLit : kGold;
    for (const auto& key : FaceDesign::kKeys) {
        const QString& text = keyLegends()[static_cast<size_t>(key.index)].f;
        if (text.isEmpty())
            continue;
        const QRectF r = keyRect(key);
        drawLegend(p, fittedTextOnBaseline(text, 32, r.width() + 30, r.center().x(), r.top() - 13), ink, lit);
    }
    const QRectF first = keyRect(FaceDesign::kKeys[kClearKeys.front()]);
    const QRectF last = keyRect(FaceDesign::kKeys[kClearKeys.back()]);
    const double y = first.top() - 62;
    const QPainterPath word =
        fittedText(QStringLiteral("CLEAR"), 26, 200, 30, QPointF((first.left() + last.right()) / 2, y));
    const QRectF gap = word.boundingRect().adjusted(-14, 0, 14, 0);
    QPainterPath bracket;
    bracket.moveTo(first.left() + 30, y + 12);
    bracket.lineTo(first.left() + 30, y);
    bracket.lineTo(gap.left(), y);
    bracket.moveTo(gap.right(), y);
    bracket.lineTo(last.right() - 30, y);
    bracket.lineTo(last.right() - 30, y + 12);
    if (lit) {
        QColor halo = ink;
        halo.setAlpha(90);
        p.strokePath(bracket, QPen(halo, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    p.strokePath(bracket, QPen(ink, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    drawLegend(p, word, ink, lit);
}

}  // namespace

QImage keyboardImage(bool deleteDigit, Highlight highlight)
{
    using namespace FaceDesign;
    QImage image(kKeyboard.oW, kKeyboard.oH, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    fillBody(p, image.rect(), kBodyTop, kBodyBottom);
    // A faint line around the key field, the edge of the keyboard's recess.
    p.setPen(QPen(QColor(20, 20, 22), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(22, 22, kKeyboard.oW - 44, kKeyboard.oH - 44), 30, 30);
    p.setPen(QPen(QColor(80, 80, 86), 2));
    p.drawRoundedRect(QRectF(25, 25, kKeyboard.oW - 50, kKeyboard.oH - 50), 28, 28);

    drawFLegends(p, highlight);
    for (const auto& key : kKeys) {
        const KeyLegend& legend = keyLegends()[static_cast<size_t>(key.index)];
        const QString main = deleteDigit && key.index == kClxKey ? deleteDigitLegend() : legend.main;
        drawCap(p, key, legend, main, highlight);
    }
    return image;
}

// ---- tool buttons -------------------------------------------------------------

QImage buttonImage(bool green)
{
    QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Corners stay inside the end slices, so the middle slice (20..40) is the same in
    // every column and stretches cleanly.
    QLinearGradient fill(0, 0, 0, 60);
    fill.setColorAt(0, green ? QColor(110, 214, 120) : QColor(92, 92, 98));
    fill.setColorAt(1, green ? QColor(30, 122, 48) : QColor(30, 30, 33));
    p.setPen(QPen(green ? QColor(20, 80, 30) : QColor(12, 12, 14), 2));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1, 1, 58, 58), 14, 14);
    p.fillRect(QRectF(14, 4, 32, 2), QColor(255, 255, 255, 60));
    return image;
}

// ---- font check ---------------------------------------------------------------

void checkLegendFont()
{
    const QFont font = legendFont(40);
    if (QFontInfo(font).family() != kLegendFamily)
        throw std::runtime_error("the legend font \"DejaVu Sans\" is not installed (got \"" +
                                 QFontInfo(font).family().toStdString() + "\")");
    const QFontMetricsF metrics(font);
    auto check = [&](const QString& text) {
        for (const char32_t c : text.toUcs4())
            if (!metrics.inFontUcs4(c))
                throw std::runtime_error(
                    "\"DejaVu Sans\" has no glyph for U+" +
                    QString::number(c, 16).toUpper().rightJustified(4, '0').toStdString() +
                    " of the legend \"" + text.toStdString() + "\"");
    };
    for (const KeyLegend& legend : keyLegends()) {
        check(legend.main);
        check(legend.f);
        check(legend.g);
    }
    check(deleteDigitLegend());
    check(QStringLiteral("CLEAR OMBRIX Q7X Kestro"));
}
