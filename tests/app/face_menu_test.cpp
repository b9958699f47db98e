// The display's Copy, Paste and Clear menu, driven through the real popup.
#include <QClipboard>
#include <QGuiApplication>
#include <cmath>

#include "face_fixture.h"
#include "locale_guard.h"

// Each test starts from the switched-on state, keys numbers in on the face, runs one menu item
// through useDisplayMenu and then reads the stack, flags, tape and sounds it left. FaceTest::SetUp
// must come first, since resetCalculator draws on the face it creates.
class FaceMenu : public FaceTest {
protected:
    void SetUp() override
    {
        FaceTest::SetUp();
        resetCalculator();
    }
};

TEST_F(FaceMenu, DismissedKeepsTheNumberBeingKeyedIn)
{
    clickKeys("12");
    // No item is chosen, so entry stays open and the 3 joins the 12 to make 123.
    useDisplayMenu("");
    clickKeys("3");
    EXPECT_EQ(X(), 123);
    EXPECT_TRUE(Calculator::bEdit);
}

TEST_F(FaceMenu, AnyButtonOpensTheMenu)
{
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        useDisplayMenu("", button);
}

TEST_F(FaceMenu, CopyPutsXOnTheClipboardAndEndsEntry)
{
    // Printing is on so that the empty tape below shows Copy itself adds no row.
    printing();
    clickKeys("1.25");
    useDisplayMenu("Copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1.25");
    EXPECT_FALSE(Calculator::bEdit);
    EXPECT_EQ(calc->drawn.back(), Calculator::dspLine);
    EXPECT_TRUE(tape.rows.empty());
}

TEST_F(FaceMenu, PasteReadsOnlyCompleteNumbers)
{
    const LocaleGuard locale(QLocale::c());  // "." point, "," grouping
    struct Case {
        const char* text;
        const char* before;  // keys pressed first
        bool taken;
        double x;
        double y;
    };
    // 7 ENTER 8 + leaves 15 in X and 0 in Y. A number taken then lifts 15 into Y; a refused text
    // leaves both as they were.
    const Case cases[] = {
        {"2.5", "7 ENTER 8 +", true, 2.5, 15},  // lift after +
        {" 1,234.5 ", "7 ENTER 8 +", true, 1234.5, 15},
        {"2.5", "7 ENTER", true, 2.5, 7},  // ENTER disabled the lift: X replaced
        {"1,5", "7 ENTER 8 +", false, 15, 0},
        {"abc", "7 ENTER 8 +", false, 15, 0},
        {"", "7 ENTER 8 +", false, 15, 0},
        {"nan", "7 ENTER 8 +", false, 15, 0},
        {"1e999", "7 ENTER 8 +", false, 15, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "' after " + c.before);
        resetCalculator();
        tape.rows.clear();
        clickKeys(c.before);
        // Cleared after the keys, so that only the sounds of Paste are counted.
        sound.played.clear();
        printing();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.text));
        useDisplayMenu("Paste");
        printing(false);
        EXPECT_EQ(X(), c.x);
        EXPECT_EQ(Y(), c.y);
        if (c.taken) {
            EXPECT_EQ(tape.rows.size(), 1U);
            // EXPECT_EQ does not stop the test, so the index needs its own guard.
            if (!tape.rows.empty()) {
                EXPECT_EQ(tape.rows[0].keys, "Paste");
            }
            EXPECT_TRUE(sound.played.empty());
        } else {
            EXPECT_TRUE(tape.rows.empty());
            EXPECT_EQ(sound.played.size(), 1U);
            if (!sound.played.empty()) {
                EXPECT_EQ(sound.played[0].first, -1);
            }
        }
        // Entry ends and the display is renewed either way.
        EXPECT_TRUE(Calculator::bLift);
        EXPECT_EQ(calc->drawn.back(), Calculator::dspLine);
    }
}

TEST_F(FaceMenu, ClearIsAlwaysClxAndLiftsAfterwards)
{
    // Dropping one digit of 56 would leave 5; X must become 0 even with this setting on.
    Settings_Vars::bDelDigit = true;
    printing();
    clickKeys("4 ENTER 56");
    tape.rows.clear();
    useDisplayMenu("Clear");
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Y(), 4);
    ASSERT_EQ(tape.rows.size(), 1U);
    EXPECT_EQ(tape.rows[0].keys, "[ CLX ] ");
    EXPECT_TRUE(Calculator::bLift);
    EXPECT_TRUE(Calculator::LastFn.empty());
    EXPECT_FALSE(Calculator::bUndo);
    // Y goes from 4 to 0 here; without the lift it would stay 4.
    clickKeys("9");
    EXPECT_EQ(Y(), 0);  // the cleared X was lifted
}
