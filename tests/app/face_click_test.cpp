// Clicking the face's keys works the calculator through the decoder.
#include <QLineEdit>
#include <cmath>

#include "face/assets.h"
#include "face/key_painting.h"
#include "face_fixture.h"

using FaceClicks = FaceTest;

namespace {

struct ClickCase {
    const char* keys;
    const char* text;  // the display text drawn last
    double x;
    bool f;
    bool g;
    const char* begin;
    bool on;
};

const ClickCase kClickCases[] = {
    {"12 ENTER 3 +", "15.00", 15, false, false, "END", true},
    {"360 n 0.5 i 100000 PV 0 FV PMT", "-599.55", -599.55, false, false, "END", true},
    {"g BEG", "0.00", 0, false, false, "BEGIN", true},
    {"g", "0.00", 0, false, true, "END", true},
    {"f", "0.00", 0, true, false, "END", true},
    {"7 ON", "7.", 7, false, false, "END", false},
    {"7 ON ON", "7.", 7, false, false, "END", true},
};

std::string trimmed(const std::string& text) { return QString::fromStdString(text).trimmed().toStdString(); }

}  // namespace

TEST_F(FaceClicks, KeysDriveTheCalculatorAndTheAnnunciators)
{
    for (const ClickCase& c : kClickCases) {
        SCOPED_TRACE(c.keys);
        showFace(0.3);
        resetCalculator();

        clickKeys(c.keys);

        EXPECT_FALSE(calc->drawn.empty());
        if (calc->drawn.empty())
            continue;
        EXPECT_EQ(trimmed(calc->drawn.back()), c.text);
        EXPECT_NEAR(X(), c.x, 0.005);
        EXPECT_EQ(calc->lblF()->isVisible(), c.f);
        EXPECT_EQ(calc->lblG()->isVisible(), c.g);
        EXPECT_EQ(calc->lblBeg()->text().toStdString(), c.begin);
        EXPECT_EQ(calc->lblBeg()->isVisible(), c.on);
        EXPECT_EQ(calc->isDisplayVisible(), c.on);
        // While f is pending the keyboard shows the f legends lit; g lights only the keys.
        EXPECT_EQ(KeyPainting::keyboardPicture().cacheKey(),
                  (c.f ? FaceAssets::KxCxF() : FaceAssets::KxCxN()).cacheKey());
        EXPECT_EQ(KeyPainting::keyPicture().cacheKey(), (c.f   ? FaceAssets::KxCxF()
                                                         : c.g ? FaceAssets::KxCxG()
                                                               : FaceAssets::KxCxN())
                                                            .cacheKey());
    }
}

TEST_F(FaceClicks, APressedKeyIsDrawnDownUntilReleased)
{
    KbdKeyMaster* key = calc->Key(5);
    QTest::mousePress(key, Qt::LeftButton);
    EXPECT_TRUE(key->down);
    QTest::mouseRelease(key, Qt::LeftButton);
    EXPECT_FALSE(key->down);
    EXPECT_EQ(trimmed(Calculator::dspLine), "5.");
}

TEST_F(FaceClicks, ADoubleClickIsTwoPresses)
{
    const QPoint centre = calc->Key(1)->geometry().center();
    QTest::mouseDClick(calc->windowHandle(), Qt::LeftButton, {}, centre);
    QCoreApplication::processEvents();
    EXPECT_EQ(X(), 11);
    EXPECT_FALSE(calc->Key(1)->down);
}

TEST_F(FaceClicks, AReleaseOutsideTheKeyStillReleasesIt)
{
    KbdKeyMaster* key = calc->Key(4);
    QTest::mousePress(calc->windowHandle(), Qt::LeftButton, {}, key->geometry().center());
    EXPECT_TRUE(key->down);
    QTest::mouseRelease(calc->windowHandle(), Qt::LeftButton, {}, designPoint(250, 600));
    EXPECT_FALSE(key->down);
    EXPECT_EQ(trimmed(Calculator::dspLine), "4.");
}

TEST_F(FaceClicks, ASecondButtonWhileOneIsDownIsIgnored)
{
    KbdKeyMaster* key = calc->Key(2);
    QTest::mousePress(key, Qt::LeftButton);
    QTest::mousePress(key, Qt::RightButton);
    QTest::mouseRelease(key, Qt::RightButton);
    EXPECT_TRUE(key->down);
    QTest::mouseRelease(key, Qt::LeftButton);
    EXPECT_FALSE(key->down);
    EXPECT_EQ(trimmed(Calculator::dspLine), "2.");
}

TEST_F(FaceClicks, AClickInAGapOrOnTheLowerPartOfEnter)
{
    // The gap between keys reaches the keyboard canvas, which does nothing.
    QTest::mouseClick(calc->windowHandle(), Qt::LeftButton, {}, designPoint(250, 600));
    EXPECT_TRUE(sound.played.empty());
    EXPECT_EQ(calc->childAt(designPoint(250, 600)), calc->kbdNormal());
    // ENTER reaches down over row 4.
    EXPECT_EQ(calc->childAt(designPoint(1300, 1300)), calc->Key(30));
    EXPECT_EQ(calc->childAt(designPoint(1300, 1150)), calc->Key(30));
}

TEST_F(FaceClicks, TheFocusStaysWhereItWas)
{
    auto* field = new QLineEdit(calc.get());
    field->setGeometry(0, 0, 10, 10);
    field->show();
    calc->activateWindow();
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, 1000));
    click(7);
    EXPECT_TRUE(field->hasFocus());
    // The menu holds the focus while it is open; the window's focus stays on the field.
    useDisplayMenu("");
    EXPECT_EQ(calc->focusWidget(), field);
    for (int i = 0; i < 39; ++i)
        EXPECT_EQ(calc->Key(i)->focusPolicy(), Qt::NoFocus);
}

TEST_F(FaceClicks, KeysAndDisplayShowThePointingHand)
{
    for (int i = 0; i < 39; ++i)
        EXPECT_EQ(calc->Key(i)->cursor().shape(), Qt::PointingHandCursor) << i;
    EXPECT_EQ(calc->Display()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(calc->kbdNormal()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(FaceClicks, KeysMatchTheirDesignAndIndexes)
{
    EXPECT_EQ(calc->Key(-1), nullptr);
    EXPECT_EQ(calc->Key(39), nullptr);
    EXPECT_EQ(calc->Key(17)->Code, 20);
    EXPECT_EQ(calc->Key(30)->Code, 36);
    EXPECT_EQ(calc->Key(37)->Code, 48);
    for (int i = 0; i < 39; ++i) {
        const KbdKeyMaster* key = calc->Key(i);
        EXPECT_EQ(key->index, i);
        // Above the keyboard canvas, so a press reaches the key.
        EXPECT_EQ(calc->childAt(key->geometry().center()), key) << i;
        EXPECT_GE(key->oX, 50);
        EXPECT_LE(key->oX + key->oW, 2350);
        EXPECT_GE(key->oY, 510);
        EXPECT_LE(key->oY + key->oH, 1340);
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(QRect(key->oX, key->oY, key->oW, key->oH)
                             .intersects(QRect(calc->Key(j)->oX, calc->Key(j)->oY, calc->Key(j)->oW,
                                               calc->Key(j)->oH)));
    }
}

// The face as the user sees it, row by row, each cell naming the key index it
// presses: written from the keyboard's legends, not from the face's own table, so
// two keys with swapped rectangles fail here.
TEST_F(FaceClicks, EachCellOfTheKeyboardPressesItsKey)
{
    const int rows[4][10] = {
        // n   i  PV PMT  FV CHS   7   8   9   ÷
        {11, 12, 13, 14, 15, 16, 7, 8, 9, 10},
        // y^x 1/x %T  D%   % EEX   4   5   6   ×
        {18, 19, 20, 21, 22, 23, 4, 5, 6, 17},
        // R/S SST R↓ x⇄y CLx ENTER 1  2   3   −
        {25, 26, 27, 28, 29, 30, 1, 2, 3, 24},
        // ON   f   g STO RCL ENTER 0   .  Σ+   +
        {32, 33, 34, 35, 36, 30, 0, 37, 38, 31},
    };
    for (const double scale : {0.3, 1.0}) {
        showFace(scale);
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 10; ++column) {
                // ON switched the calculator off, R/S started a run, f and g are pending.
                calc->stopRunTimer();
                Global_Variables::resetProcessState();
                resetCalculator();
                const int expected = rows[row][column];
                // The middle of the cell: 235 units from one column to the next, 230 between rows.
                const QPoint centre = designPoint(50 + 235 * column + 92, 510 + 230 * row + 70);
                QTest::mousePress(calc->windowHandle(), Qt::LeftButton, {}, centre);
                std::vector<int> down;
                for (int i = 0; i < 39; ++i)
                    if (calc->Key(i)->down)
                        down.push_back(i);
                QTest::mouseRelease(calc->windowHandle(), Qt::LeftButton, {}, centre);
                EXPECT_EQ(down, std::vector<int>{expected})
                    << "row " << row << " column " << column << " at " << scale;
            }
    }
}
