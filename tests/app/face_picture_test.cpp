// What the face draws, read back from test pictures of one colour per glyph, per key
// rectangle and variant, and per frame strip.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>

#include "face/assets.h"
#include "face/display_glyphs.h"
#include "face/face_design.h"
#include "face_fixture.h"
#include "gui/assets.h"

namespace {

// The order counts: a glyph's position here selects its colour, so the tests name d01 as
// glyphColour(1), dminus as 10 and cE as 11.
const char* const kGlyphNames[] = {"d00", "d01", "d02", "d03",    "d04", "d05",   "d06",
                                   "d07", "d08", "d09", "dminus", "cE",  "cP",    "ciu",
                                   "cnu", "cuu", "cru", "crd",    "cod", "cBlank"};

// Red runs from 20 to 210 over the twenty glyphs, so each is distinct and none matches the point
// or comma colour.
QColor glyphColour(int i) { return QColor(20 + 10 * i, 200, 50); }
const QColor kPointColour(250, 0, 0);
const QColor kCommaColour(0, 0, 250);

// Frame strips: the columns each strip takes from, coloured apart.
const QColor kLeftEnd(200, 0, 0), kWindow(0, 200, 0), kEdge(0, 0, 200), kBody(200, 200, 0),
    kName(200, 0, 200), kUnused(0, 0, 0);

struct Variant {
    const char* name;
    // Used as the red channel of all that is painted in this variant, so one pixel tells which
    // picture it came from.
    int code;
};
const Variant kVariants[] = {{"KxCxN", 10},  {"KxCxF", 40},  {"KxCxG", 70},
                             {"KxDxN", 100}, {"KxDxF", 130}, {"KxDxG", 160}};

// Red gives the variant and green the key, so key 30 in variant 70 is (70, 150, 100). Green stays
// in range up to index 51. Blue 100 against the keyboard's 250 keeps a key apart from its
// surroundings.
QColor keyColour(int variant, int keyIndex) { return QColor(variant, 5 * keyIndex, 100); }
QColor keyboardColour(int variant) { return QColor(variant, 250, 250); }

// A failed ASSERT returns from this helper only: the test is marked failed, but the caller goes
// on.
void save(const QImage& image, const QDir& dir, const QString& name)
{
    ASSERT_TRUE(image.save(dir.filePath(name)));
}

QImage solid(int w, int h, const QColor& colour)
{
    // A new QImage has uninitialised pixels, so the fill is needed before anything is painted on
    // part of it.
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

void writeTestAssets(const QDir& dir)
{
    for (int i = 0; i < 20; ++i)
        save(solid(80, 120, glyphColour(i)), dir, QString::fromLatin1(kGlyphNames[i]) + ".png");
    save(solid(20, 36, kPointColour), dir, "dpoint.png");
    save(solid(20, 36, kCommaColour), dir, "dcoma.png");

    // Columns outside the five strips stay black, so a strip cut from the wrong place shows up as
    // kUnused.
    QImage frame = solid(2400, 440, kUnused);
    QPainter p(&frame);
    p.fillRect(0, 0, 130, 440, kLeftEnd);
    p.fillRect(130, 0, 20, 440, kWindow);
    p.fillRect(1220, 0, 130, 440, kEdge);
    p.fillRect(1400, 0, 20, 440, kBody);
    p.fillRect(1970, 0, 430, 440, kName);
    p.end();
    save(frame, dir, "DspFrm.png");

    for (const Variant& v : kVariants) {
        QImage keyboard = solid(2400, 960, keyboardColour(v.code));
        QPainter k(&keyboard);
        // Key places are in face coordinates, while the keyboard picture starts below the 440 high
        // frame, hence oY - 440.
        for (const auto& key : FaceDesign::kKeys)
            k.fillRect(key.oX, key.oY - 440, key.oW, key.oH, keyColour(v.code, key.index));
        // Painting has to be finished before the image is saved.
        k.end();
        save(keyboard, dir, QString::fromLatin1(v.name) + ".png");
    }
}

// Renders the widget afresh, so it tells what a paint would draw now, not what the screen holds.
QColor pixel(QWidget* widget, QPoint at) { return widget->grab().toImage().pixelColor(at); }

}  // namespace

// Swaps the real pictures for the colour-coded ones, so that a single pixel identifies the picture
// drawn there. The face is at scale 1.0, where design units and pixels are the same.
class FacePictures : public FaceTest {
protected:
    QTemporaryDir folder;

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(folder.isValid());
        writeTestAssets(QDir(folder.path()));
        FaceTest::SetUp();
        // FaceTest::SetUp sets the real folder and shows a face with it, so the folder can be
        // replaced only afterwards. The cache is then dropped so that pictures already loaded are
        // not reused, and a new face is made from the test ones.
        Assets::searchFolders() = {folder.path()};
        Assets::resetCache();
        showFace(1.0);
        resetCalculator();
    }

    // Reads the glyph picture itself, before the display stretches it, so the coordinates are
    // those of the layout.
    QColor displayPixel(int x, int y) const { return calc->displayPicture().toImage().pixelColor(x, y); }
};

TEST(FaceGlyphLayout, TextToPicturesAndPlaces)
{
    using DisplayGlyphs::Placement;
    using namespace FaceAssets;
    auto cell = [](DisplayGlyphs::Accessor a, int x) { return Placement{a, x, 0, 80, 120}; };
    auto sep = [](DisplayGlyphs::Accessor a, int x) { return Placement{a, x, 92, 20, 36}; };
    const struct {
        const char* text;
        // A digit takes 80 and a gap of 20, so "12" lies at 0 and 100. A minus or blank in first
        // position has no gap after it: in "-1.5" the 1 is at 80. A separator goes into the gap
        // before the next cell and moves nothing: the point is at 160 and the 5 at 180.
        std::vector<Placement> placements;
    } cases[] = {
        {"  RUNNIN9  ",
         {cell(cBlank, 0), cell(cBlank, 80), cell(cru, 180), cell(cuu, 280), cell(cnu, 380), cell(cnu, 480),
          cell(ciu, 580), cell(cnu, 680), cell(d09, 780), cell(cBlank, 880), cell(cBlank, 980)}},
        {" 0.00", {cell(cBlank, 0), cell(d00, 80), sep(dpoint, 160), cell(d00, 180), cell(d00, 280)}},
        {"-1.5", {cell(dminus, 0), cell(d01, 80), sep(dpoint, 160), cell(d05, 180)}},
        {"12", {cell(d01, 0), cell(d02, 100)}},
        {"+5", {cell(cBlank, 0), cell(d05, 80)}},
        {"1-", {cell(d01, 0), cell(dminus, 100)}},  // a sign cell only in the first position
        {"epoRrE",
         {cell(cBlank, 0), cell(cBlank, 80), cell(cod, 180), cell(cru, 280), cell(crd, 380), cell(cE, 480)}},
        {"1,.2", {cell(d01, 0), sep(dcoma, 80), sep(dpoint, 80), cell(d02, 100)}},
        {".5", {sep(dpoint, -20), cell(d05, 0)}},               // a leading separator falls outside
        {"\u00e9\u00b5", {cell(cBlank, 0), cell(cBlank, 80)}},  // by code point, not by byte
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DisplayGlyphs::layout(QString::fromUtf8(c.text)), c.placements) << c.text;
}

// A cell and a separator after each of the display's cells; a program line from a
// file may hold megabytes more.
TEST(FaceGlyphLayout, OnlyTheStartOfALongTextIsLaidOut)
{
    // Ten digits and the sign make 11 cells, each with room for a separator: 22 characters.
    // Sixteen digits make 17 cells and 34.
    EXPECT_EQ(DisplayGlyphs::shownText(std::string(4'000'000, '|'), 10), QString(22, u'|'));
    EXPECT_EQ(DisplayGlyphs::shownText(std::string(40, '1'), 16), QString(34, u'1'));
    EXPECT_EQ(DisplayGlyphs::shownText("\u00f7\u00f7\u00f7", 10), QString::fromUtf8("\u00f7\u00f7\u00f7"));
    EXPECT_EQ(DisplayGlyphs::shownText(" 1,234,567,890.", 10), QStringLiteral(" 1,234,567,890."));
}

TEST_F(FacePictures, GlyphsAreDrawnAtTheirCells)
{
    calc->DspNumber("-1.5");
    // Ten digits of 100 and a sign cell of 80 give 1080. The pixel reads below depend on this
    // size.
    ASSERT_EQ(calc->displayPicture().size(), QSize(1080, 138));
    EXPECT_EQ(displayPixel(40, 60), glyphColour(10));  // dminus
    EXPECT_EQ(displayPixel(120, 60), glyphColour(1));  // d01 at 80
    EXPECT_EQ(displayPixel(170, 100), kPointColour);   // in the gap after it
    // Same gap as the point, but above it: separators cover only y 92 to 128.
    EXPECT_EQ(displayPixel(170, 60), QColor(Qt::transparent));
    EXPECT_EQ(displayPixel(220, 60), glyphColour(5));  // d05 at 180
    EXPECT_EQ(displayPixel(300, 60), QColor(Qt::transparent));
    // The display fills its colour, then stretches the picture over itself.
    Global_Variables::colorDsp = QColor(1, 2, 3);
    const QImage shown = calc->Display()->grab().toImage();
    EXPECT_EQ(shown.size(), QSize(1160, 160));
    // The 1080 wide picture is stretched to 1160, so x 1100 comes from about 1024, far past the
    // last glyph, and the fill shows through.
    EXPECT_EQ(shown.pixelColor(1100, 20), QColor(1, 2, 3));
    EXPECT_EQ(shown.pixelColor(40, 20), glyphColour(10));
}

TEST_F(FacePictures, FrameStripsAndDisplayWidthFollowTheDigits)
{
    struct Case {
        int digits;
        // Probes lie close to both sides of each strip boundary. The window ends between 1205 and
        // 1215 with ten digits and between 1805 and 1815 with sixteen, since six more digits of
        // 100 move it by 600.
        std::vector<std::pair<int, QColor>> probes;
        int displayWidth;
    };
    // clang-format off
    const Case cases[] = {
        {10, {{60, kLeftEnd}, {700, kWindow}, {1205, kWindow}, {1215, kEdge}, {1335, kEdge}, {1345, kBody},
              {1965, kBody}, {1975, kName}}, 1160},
        {16, {{60, kLeftEnd}, {1805, kWindow}, {1815, kEdge}, {1935, kEdge}, {1945, kBody}, {1965, kBody},
              {1975, kName}}, 1760},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        Settings_Vars::nDigits = c.digits;
        calc->repaintFrame();
        const QImage frame = calc->backFrame()->grab().toImage();
        for (const auto& [x, colour] : c.probes)
            EXPECT_EQ(frame.pixelColor(x, 30), colour) << x;
        EXPECT_EQ(calc->Display()->width(), c.displayWidth);
        // The picture's width is checked on a newly drawn text: 1080 for ten digits, 1680 for
        // sixteen.
        calc->DspNumber("1");
        EXPECT_EQ(calc->displayPicture().width(), 100 * c.digits + 80);
    }
}

TEST_F(FacePictures, KeysAndKeyboardShowTheirPictureVariant)
{
    struct Case {
        const char* lastFn;
        bool highlight;
        bool deleteDigit;
        // Expected variant codes, kept apart because the keys and the keyboard behind them can
        // differ.
        int keys;
        int keyboard;
    };
    // With highlighting on, "42" turns both keys and keyboard to F, while "43" turns only the keys
    // to G and leaves the keyboard at N. Longer sequences such as "45|43" light nothing. bDelDigit
    // picks the KxD pictures in every state, lit or not.
    const Case cases[] = {
        {"", true, false, 10, 10},      {"", true, true, 100, 100},    {"42", true, false, 40, 40},
        {"42", true, true, 130, 130},   {"43", true, false, 70, 10},   {"43", true, true, 160, 100},
        {"42", false, false, 10, 10},   {"43", false, true, 100, 100}, {"45|43", true, false, 10, 10},
        {"42|32", true, false, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lastFn) + (c.highlight ? " lit" : " unlit") +
                     (c.deleteDigit ? " del" : " clx"));
        Calculator::LastFn = c.lastFn;
        Settings_Vars::bHilight = c.highlight;
        Settings_Vars::bDelDigit = c.deleteDigit;
        calc->redrawKeyboard();
        for (const int index : {0, 13, 29, 30})
            EXPECT_EQ(pixel(calc->Key(index), calc->Key(index)->rect().center()), keyColour(c.keys, index))
                << index;
        // This point lies outside the key rectangles, so it shows the keyboard's own colour.
        EXPECT_EQ(pixel(calc->kbdNormal(), QPoint(250, 160)), keyboardColour(c.keyboard));
    }
}

TEST_F(FacePictures, TheKeyboardOnScreenFollowsAPrefixThatEndsWithoutARepaint)
{
    // f 4 ends at once: no keyboard repaint at the press, the release must bring N back.
    auto onScreen = [&] {
        // Waiting paints are delivered first, then the screen is read. Grabbing the widget would
        // repaint it and so hide a repaint that never happened. Design point (250, 600) is (250,
        // 160) on the keyboard, 440 further up.
        QCoreApplication::processEvents();
        return QGuiApplication::primaryScreen()
            ->grabWindow(calc->winId())
            .toImage()
            .pixelColor(designPoint(250, 600));
    };
    clickKeys("f");
    EXPECT_EQ(onScreen(), keyboardColour(40));
    clickKeys("4");
    EXPECT_EQ(Calculator::LastFn, "");
    EXPECT_EQ(onScreen(), keyboardColour(10));
    // A forced repaint must change nothing, which shows the screen was already up to date.
    calc->kbdNormal()->repaint();
    EXPECT_EQ(onScreen(), keyboardColour(10));
}

TEST_F(FacePictures, TheFrameOnScreenFollowsTheColourAndTheDigits)
{
    auto onScreen = [&](int x, int y) {
        QCoreApplication::processEvents();
        return QGuiApplication::primaryScreen()->grabWindow(calc->winId()).toImage().pixelColor(x, y);
    };
    // Off hides the display over the frame; on shows it filled with the display colour.
    clickKeys("ON");
    // This point is inside the display's area, x 90 to 1250 and y 120 to 280, so the frame is seen
    // there only while the display is hidden.
    EXPECT_EQ(onScreen(1200, 130), kWindow);
    clickKeys("ON");
    EXPECT_EQ(onScreen(1200, 130), QColor(210, 230, 180));
    EXPECT_EQ(onScreen(1500, 30), kBody);
    Settings_Vars::nDigits = 16;
    calc->repaintFrame();
    // At y 30 the frame is seen above the display. x 1500 was body with ten digits and falls
    // inside the window with sixteen.
    EXPECT_EQ(onScreen(1500, 30), kWindow);
    EXPECT_EQ(onScreen(1815, 30), kEdge);
}

TEST_F(FacePictures, APressedKeyIsDarkenedInsideRoundedCorners)
{
    showFace(0.3);
    // Fetched after showFace, which destroys the earlier face together with its keys.
    KbdKeyMaster* key = calc->Key(0);
    ASSERT_EQ(key->size(), QSize(55, 42));
    calc->drawKey(0, true);
    const QImage pressed = key->grab().toImage();
    const QColor plain = keyColour(10, 0);
    const QColor centre = pressed.pixelColor(27, 21);
    // Black at 55 of 255 over the key.
    EXPECT_NEAR(centre.red(), plain.red() * 200 / 255, 1);
    // Blue 100 becomes 78. Green is not checked, as it is 0 for key 0 and cannot get darker.
    EXPECT_NEAR(centre.blue(), plain.blue() * 200 / 255, 1);
    EXPECT_EQ(pressed.pixelColor(0, 0), plain);  // outside the 13.75 x 10.5 corner arc
    calc->drawKey(0, false);
    EXPECT_EQ(key->grab().toImage().pixelColor(27, 21), plain);
}

TEST_F(FacePictures, AMissingPictureIsLookedForAgainAndWarnedOnce)
{
    const QString path = QDir(folder.path()).filePath("cE.png");
    // Loaded into memory before the file is removed, so that it can be written back below.
    const QImage eGlyph(path);
    ASSERT_TRUE(QFile::remove(path));
    // Static because a message handler is a plain function pointer and its lambda can capture
    // nothing. It is set to 0 separately so that a repeated run in the same process starts afresh.
    static int warnings;
    warnings = 0;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg && text.contains("cE.png"))
                ++warnings;
        });
    calc->DspNumber("E");
    // The second draw misses the picture again but must not add a second warning.
    calc->DspNumber("E");
    qInstallMessageHandler(previous);
    EXPECT_EQ(displayPixel(40, 60), QColor(Qt::transparent));
    EXPECT_EQ(warnings, 1);

    // The file returns without a cache reset, so the glyph appears only if the earlier miss was
    // not remembered.
    ASSERT_TRUE(eGlyph.save(path));
    calc->DspNumber("E");
    EXPECT_EQ(displayPixel(40, 60), glyphColour(11));
}

TEST_F(FacePictures, APictureDecodedAheadIsTheOneLoadedAtUseAndCanBeForgotten)
{
    // QImage comparison also takes the pixel format into account, so both sides are brought to the
    // same one.
    const auto argb = [](const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); };
    Assets::resetCache();
    const QImage keyboard = argb(FaceAssets::KxCxG());
    const QImage frame = argb(FaceAssets::DspFrm());
    // Dropped again so that the pictures compared below come from prefetch and not from the loads
    // just made.
    Assets::resetCache();
    Assets::prefetch({"KxCxG.png", "DspFrm.png"});
    EXPECT_EQ(argb(FaceAssets::KxCxG()), keyboard);
    EXPECT_EQ(argb(FaceAssets::DspFrm()), frame);

    // Forgotten, kept or still decoding: the next use loads it again.
    const qint64 kept = FaceAssets::KxCxG().cacheKey();
    Assets::forget("KxCxG.png");
    // A pixmap loaded anew gets another cache key even when its pixels are equal, so this tells a
    // reload from a kept copy.
    EXPECT_NE(FaceAssets::KxCxG().cacheKey(), kept);
    Assets::prefetch({"KxCxF.png"});
    // Forgotten right after the request, when decoding may not have finished; the next use must
    // still give the full picture.
    Assets::forget("KxCxF.png");
    EXPECT_EQ(argb(FaceAssets::KxCxF()).pixelColor(5, 5), keyboardColour(40));
}

// Positions and sizes are each multiplied and truncated separately. A key 185 wide becomes 55 at
// 0.3 (55.5), 129 at 0.7 (129.5) and 46 at 0.25 (46.25), wherever it stands. Rounding, or scaling
// the right edge instead of the width, would give other numbers.
TEST_F(FacePictures, LayoutScalesEachDesignValueOnItsOwn)
{
    struct Case {
        double scale;
        QRect frame, display, f, key0, enter, keyboard;
        // Height in pixels: the design size 46 times the scale, so 13.8 at 0.3.
        float fontSize;
    };
    // clang-format off
    const Case cases[] = {
        {0.3, {0, 0, 720, 132}, {27, 36, 348, 48}, {75, 88, 21, 15}, {438, 360, 55, 42}, {367, 291, 55, 111},
         {0, 132, 720, 288}, 13.8F},
        {0.7, {0, 0, 1680, 308}, {62, 84, 812, 112}, {175, 206, 49, 35}, /* 1460 x 0.7 truncates to 1021 */ {1021, 840, 129, 98}, {857, 679, 129, 259},
         {0, 308, 1680, 672}, 32.2F},
        {0.25, {0, 0, 600, 110}, {22, 30, 290, 40}, {62, 73, 17, 12}, {365, 300, 46, 35}, {306, 242, 46, 92},
         {0, 110, 600, 240}, 11.5F},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        showFace(c.scale);
        calc->UpdateLayout();  // a second layout changes nothing
        EXPECT_EQ(calc->backFrame()->geometry(), c.frame);
        EXPECT_EQ(calc->Display()->geometry(), c.display);
        EXPECT_EQ(calc->lblF()->geometry(), c.f);
        EXPECT_EQ(calc->Key(0)->geometry(), c.key0);
        EXPECT_EQ(calc->Key(30)->geometry(), c.enter);
        EXPECT_EQ(calc->kbdNormal()->geometry(), c.keyboard);
        // FontSize keeps the design value at every scale; only the widget's actual font is scaled.
        EXPECT_FLOAT_EQ(calc->lblF()->FontSize, 46.0F);
        // Points are turned into pixels by dpi / 72, so the expected size does not depend on the
        // screen's resolution.
        EXPECT_NEAR(calc->lblF()->font().pointSizeF() * calc->lblF()->logicalDpiY() / 72.0, c.fontSize, 1e-3);
    }
}
