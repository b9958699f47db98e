// The editor's controls: design, stacking, focus order, placement over the face keys,
// the selection frame and the keyboard picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <vector>

#include "engine/global_variables.h"
#include "gui/global_variables_gui.h"
#include "keyequiv_fixture.h"

namespace {

using KeyEquivPanel = KeyEquivTest;

// Checks the key equivalents editor as a control on its own: its fixed design, the focus chain,
// where the fields lie, selection by mouse and the pixels it paints. The tests share the fixture's
// panel, and those that depend on focus, clicks or painting call showDialog first. The picture
// tests grab the dialog, crop it to the panel and compare exact RGB values. The default
// equivalents in Settings_Vars are the starting point, and opening an editor reads that table into
// its fields.
constexpr QRgb paleYellow = qRgb(255, 255, 169);
constexpr QRgb red = qRgb(255, 0, 0);

TEST_F(KeyEquivPanel, ControlsHaveTheirDesign)
{
    EXPECT_EQ(panel->size(), QSize(600, 280));
    EXPECT_EQ(panel->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(KeyEquivContainer().autoFillBackground());
    EXPECT_EQ(panel->keyboard->geometry(), QRect(0, 0, 600, 240));
    EXPECT_EQ(panel->keyboard->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(panel->keyboard->toolTip().isEmpty());
    EXPECT_FALSE(panel->keySelect->isVisibleTo(panel));

    const QPushButton* button = panel->ClrClear;
    EXPECT_EQ(button->text(), "Clear Key");
    EXPECT_EQ(button->geometry(), QRect(250, 250, 100, 20));
    EXPECT_EQ(button->toolTip(), "Clears the selected key equivalence");
    EXPECT_EQ(button->font().families(), QStringList({"Verdana", "DejaVu Sans"}));
    EXPECT_EQ(button->font().pointSize(), 12);
    // Without autoDefault the button ignores Return while it has the focus, so the key goes on to
    // the dialog's default button.
    EXPECT_FALSE(button->autoDefault());
    EXPECT_FALSE(button->isDefault());

    for (int i = 0; i < KeyEquivContainer::keyCount; ++i) {
        SCOPED_TRACE(i);
        const QLineEdit* f = field(i);
        EXPECT_EQ(f->font().pixelSize(), 14);
        EXPECT_TRUE(f->font().bold());
        EXPECT_EQ(f->palette().color(QPalette::Text), QColor(1, 1, 1));
        EXPECT_EQ(f->palette().color(QPalette::Base), QColor(paleYellow));
        EXPECT_FALSE(f->hasFrame());
        EXPECT_EQ(f->alignment(), Qt::AlignCenter);
        EXPECT_TRUE(f->isReadOnly());
        EXPECT_TRUE(f->toolTip().isEmpty());
        // Field 30 is a child of the canvas and the others are children of the panel. The canvas
        // starts at (0, 0) of the panel, so geometries from both parents can be compared directly.
        EXPECT_EQ(f->parentWidget(), i == 30 ? panel->keyboard : static_cast<QWidget*>(panel));
    }
}

TEST_F(KeyEquivPanel, FieldsShowTheirDesignTextOnlyUntilOpened)
{
    KeyEquivContainer fresh;
    EXPECT_EQ(fresh.efT(12)->text(), "Del");
    Settings_Vars::keyAsciiEquiv.erase(105);  // i: key 12 has no equivalent now
    // Opening rereads the table. Code 105 was erased after construction, so field 12 goes from its
    // design text "Del" to blank, while field 11 shows its own letter.
    fresh.Event_Open();
    EXPECT_EQ(fresh.efT(12)->text(), "");
    EXPECT_EQ(fresh.efT(11)->text(), "n");
}

TEST_F(KeyEquivPanel, FocusRunsFromClearKeyThroughEnterAndXyFieldsThenByIndex)
{
    std::vector<QWidget*> expected;
    for (int i : {30, 28})
        expected.push_back(field(i));
    for (int i = 0; i < KeyEquivContainer::keyCount; ++i)
        if (i != 30 && i != 28)
            expected.push_back(field(i));
    // The walk ends once enough widgets are collected or when it comes back to Clear Key, so a
    // chain with too few stops fails the comparison instead of looping. Widgets that Tab would
    // pass over are left out.
    std::vector<QWidget*> chain;
    for (QWidget* w = panel->ClrClear->nextInFocusChain();
         chain.size() < expected.size() && w != panel->ClrClear; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            chain.push_back(w);
    EXPECT_EQ(chain, expected);
}

TEST_F(KeyEquivPanel, OpeningFocusesTheGroupBoxWhichHandsItToClearKeyAndReturnPressesClose)
{
    showDialog();
    EXPECT_EQ(QApplication::focusWidget(), panel->ClrClear);
    QTest::keyClick(panel->ClrClear, Qt::Key_Return);
    EXPECT_EQ(closes, 1);
}

TEST_F(KeyEquivPanel, TabMovesOnFromClearKeyAndShiftTabLeavesAField)
{
    showDialog();
    QTest::keyClick(panel->ClrClear, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), field(30));
    QTest::keyClick(field(30), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), panel->ClrClear);
    field(30)->setFocus();
    // Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift held. Both forms have to leave
    // the field, and neither may be assigned as an equivalent.
    QTest::keyClick(field(30), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), panel->ClrClear);
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv, Settings_Vars::defaultKeyEquivalents());
}

// Fields lie over the keys as a quarter of the design keyboard, truncated.
void expectDesignLayout(const KeyEquivContainer& editor)
{
    // The numbers fit a first left edge of 12.5 and a pitch of 58.75: 12.5, 71.25, 130 and 188.75
    // truncate to 12, 71, 130 and 188. Rounding would give 189 for the fourth.
    const int lefts[10] = {12, 71, 130, 188, 247, 306, 365, 423, 482, 541};
    const int tops[4] = {37, 95, 152, 210};
    // Each entry is the key index at that row and column, and -1 marks the one place without a
    // field. Key 30 appears only in the bottom row, below that gap.
    const int rows[4][10] = {{11, 12, 13, 14, 15, 16, 7, 8, 9, 10},
                             {18, 19, 20, 21, 22, 23, 4, 5, 6, 17},
                             {25, 26, 27, 28, 29, -1, 1, 2, 3, 24},
                             {32, 33, 34, 35, 36, 30, 0, 37, 38, 31}};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 10; ++column) {
            const int key = rows[row][column];
            if (key >= 0) {
                EXPECT_EQ(editor.efT(key)->geometry(), QRect(lefts[column], tops[row], 46, 20)) << key;
            }
        }
    }
    // The gap at column 5 of the third row has to stay empty for every index, which the table walk
    // above does not check.
    for (int i = 0; i < KeyEquivContainer::keyCount; ++i)
        EXPECT_NE(editor.efT(i)->pos(), QPoint(306, 152)) << i;
}

TEST_F(KeyEquivPanel, FieldsLieOverTheirKeysAtEveryFaceScale)
{
    expectDesignLayout(*panel);
    std::vector<int> enterWidths;
    for (double scale : {0.3, 0.55}) {
        SCOPED_TRACE(scale);
        Global_Variables::scrScale = scale;
        CalcContainer::getInstance()->UpdateLayout();
        enterWidths.push_back(faceKey(30)->width());
        // A new editor is opened after each rescale, so a layout taken from the face's current
        // size instead of the design size would show here.
        KeyEquivContainer other;
        other.Event_Open();
        expectDesignLayout(other);
    }
    EXPECT_NE(enterWidths[0], enterWidths[1]);  // the face did change size
}

TEST_F(KeyEquivPanel, ClickSelectsTheWholeFieldAndFramesIt)
{
    showDialog();
    clickField(28);
    EXPECT_EQ(panel->selectedKey(), 28);
    EXPECT_EQ(QApplication::focusWidget(), field(28));
    EXPECT_EQ(field(28)->selectedText(), "TAB");
    EXPECT_TRUE(panel->keySelect->isVisible());
    // The frame reaches 2 pixels beyond the field on each side. Field 30 at (306, 210) with size
    // 46 x 20 therefore gets a frame at (304, 208) with size 50 x 24.
    EXPECT_EQ(panel->keySelect->geometry(), field(28)->geometry().adjusted(-2, -2, 2, 2));

    clickField(30);
    EXPECT_EQ(panel->selectedKey(), 30);
    EXPECT_EQ(field(30)->selectedText(), "⮐");
    EXPECT_EQ(panel->keySelect->geometry(), QRect(304, 208, 50, 24));
}

TEST_F(KeyEquivPanel, PointerIsAHandOverAFieldOnly)
{
    // Enter and leave events are sent by hand, so the result does not depend on where the real
    // pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(field(3), &enter);
    EXPECT_EQ(field(3)->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(field(3), &leave);
    EXPECT_EQ(field(3)->cursor().shape(), Qt::ArrowCursor);
}

// Crops the grab to the panel, so image coordinates are panel coordinates. Converting to RGB32
// makes each pixel opaque and comparable with qRgb values. The saved PNG is only for looking at.
QImage grabPanel(QDialog& dialog, const KeyEquivContainer& panel, const char* name)
{
    const QImage image = dialog.grab(QRect(panel.mapTo(&dialog, QPoint(0, 0)), panel.size())).toImage();
    image.save(QDir(QCoreApplication::applicationDirPath()).filePath(QString("keyequiv_%1.png").arg(name)));
    return image.convertToFormat(QImage::Format_RGB32);
}

// The frame shows as a 2-pixel red ring with the whole field inside it (its side
// columns stay pale yellow; the selected label between them is highlighted).
void expectRingAround(const QImage& image, const QRect& fieldRect)
{
    const QRect ring = fieldRect.adjusted(-2, -2, 2, 2);
    // Stop at the first wrong pixel: a missing ring would fail on hundreds.
    bool right = true;
    for (int y = ring.top(); right && y <= ring.bottom(); ++y) {
        for (int x = ring.left(); right && x <= ring.right(); ++x) {
            const QPoint p(x, y);
            const bool fieldEdge = x == fieldRect.left() || x == fieldRect.right();
            if (!fieldRect.contains(p)) {
                right = image.pixel(p) == red;
                EXPECT_TRUE(right) << "not red at " << x << "," << y;
            } else if (fieldEdge) {
                right = image.pixel(p) == paleYellow;
                EXPECT_TRUE(right) << "not pale yellow at " << x << "," << y;
            }
        }
    }
    // One pixel further out must not be red, or the frame would be thicker than 2 pixels on that
    // side.
    EXPECT_NE(image.pixel(ring.left() - 1, ring.center().y()), red);
}

TEST_F(KeyEquivPanel, FrameRingsTheSelectedFieldWithTheFieldWholeOnTop)
{
    showDialog();
    // These two fields have different parents, the panel and the canvas, so the stacking of frame
    // and field is tested for both.
    for (int key : {28, 30}) {
        SCOPED_TRACE(key);
        clickField(key);
        expectRingAround(grabPanel(dialog, *panel, key == 28 ? "frame28" : "frame30"),
                         field(key)->geometry());
    }
}

TEST_F(KeyEquivPanel, ClickBetweenFieldsChangesNothing)
{
    showDialog();
    clickField(5);
    const QImage before = grabPanel(dialog, *panel, "between_before");
    QTest::mouseClick(panel->keyboard, Qt::LeftButton, {}, QPoint(60, 20));
    // This point lies one pixel outside the field's corner, where the red ring is drawn. A click
    // there still counts as a click between fields and must leave selection, focus and picture
    // alone.
    QTest::mouseClick(panel->keyboard, Qt::LeftButton, {}, field(5)->geometry().topLeft() - QPoint(1, 1));
    EXPECT_EQ(panel->selectedKey(), 5);
    EXPECT_EQ(QApplication::focusWidget(), field(5));
    EXPECT_EQ(grabPanel(dialog, *panel, "between_after"), before);
}

// A keyboard picture of four coloured quarters, in design units.
void writeQuarters(const QString& folder)
{
    // The picture is four times the 600 x 240 canvas in both directions, so its colour borders at
    // 1200 and 480 land at 300 and 120 on screen.
    QImage picture(2400, 960, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 1200, 480, Qt::green);
    painter.fillRect(1200, 480, 1200, 480, Qt::yellow);
    painter.end();
    ASSERT_TRUE(picture.save(QDir(folder).filePath("KxCxN.png")));
}

TEST_F(KeyEquivPanel, KeyboardPictureIsStretchedOverTheCanvasOnceItCanBeLoaded)
{
    QTemporaryDir folder;
    // Only the empty folder is searched and the cache is dropped, so a picture loaded earlier
    // cannot hide the missing one.
    Assets::searchFolders() = {folder.path()};
    Assets::resetCache();
    // The message handler is a plain function pointer, so its lambda cannot capture anything. A
    // static list can be reached without a capture.
    static QStringList warnings;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
    showDialog();
    // Missing: the host's background shows through, between the fields.
    QImage image = grabPanel(dialog, *panel, "no_picture");
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings, QStringList({"Asset file missing or unreadable: KxCxN.png"}));
    for (QPoint p : {QPoint(2, 2), QPoint(597, 237), QPoint(300, 120)})
        EXPECT_EQ(image.pixel(p), qRgb(70, 70, 70)) << p.x() << "," << p.y();

    writeQuarters(folder.path());
    // The cache is not reset here: the earlier failure must not be remembered, and a repaint alone
    // has to find the new file.
    panel->keyboard->repaint();
    image = grabPanel(dialog, *panel, "quarters");
    EXPECT_EQ(image.pixel(2, 2), QColor(Qt::green).rgb());
    // This point and (303, 123) lie 3 pixels either side of the canvas centre, which pins the
    // colour border there and shows that the picture is stretched, not cropped or tiled.
    EXPECT_EQ(image.pixel(297, 117), QColor(Qt::green).rgb());
    EXPECT_EQ(image.pixel(303, 2), QColor(Qt::blue).rgb());
    EXPECT_EQ(image.pixel(2, 237), QColor(Qt::blue).rgb());
    EXPECT_EQ(image.pixel(303, 123), QColor(Qt::yellow).rgb());
    EXPECT_EQ(image.pixel(597, 237), QColor(Qt::yellow).rgb());
    EXPECT_EQ(image.pixel(100, 260), qRgb(70, 70, 70));  // under the canvas
}

TEST_F(KeyEquivPanel, AnInstalledFontDrawsTheReturnSymbol)
{
    bool covered = false;
    // One family with the glyph is enough, since Qt falls back to other installed fonts for
    // characters that the chosen font lacks.
    for (const QString& family : QFontDatabase::families())
        if (QFontMetrics(QFont(family)).inFontUcs4(0x2B90)) {
            covered = true;
            break;
        }
    EXPECT_TRUE(covered);
}

}  // namespace
