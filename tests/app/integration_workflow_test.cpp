// Workflows a demanding user runs from start to quit: typed and clicked sums, a
// traced program, and what a new start finds again.
#include "integration_fixture.h"

namespace {
QString finCell(int row) { return MemoryContainer::getInstance()->lbFin()->cells()->cell(row, 1).trimmed(); }
QString stkCell(int row) { return MemoryContainer::getInstance()->lbStk()->cells()->cell(row, 1).trimmed(); }
}  // namespace

class IntegrationWorkflow : public IntegrationTest {};

// A mortgage typed on the PC keyboard, then the annuity due clicked on the face,
// with the tape tracing and the memory panel following every key; a quit and a new
// start bring back the registers, the tape, the panels and the annunciators.
TEST_F(IntegrationWorkflow, AMortgageTypedAndClickedSurvivesARestart)
{
    start();
    choose("mViewTape");
    choose("mViewMem");
    ASSERT_TRUE(tape()->isVisible() && memoryPanel()->isVisible());
    QTest::mouseClick(tape()->buTrace(), Qt::LeftButton);
    ASSERT_TRUE(Settings_Vars::bTrace && Global_Variables::bPrint);

    typeText("360n0.5i100000p0vm");
    EXPECT_EQ(shown(), "-599.55");
    EXPECT_NEAR(Calculator::Stk[1], -599.55, 0.005);
    EXPECT_EQ(finCell(3), QStringLiteral("-599.55")) << "the memory panel follows the key";
    EXPECT_EQ(finCell(1), QStringLiteral("0.50%"));
    ASSERT_FALSE(tapeRows().empty());
    EXPECT_EQ(tapeRows().back().text.trimmed(), QStringLiteral("-599.55"));
    EXPECT_TRUE(keyField()->hasFocus());

    clickKeys("g BEG PMT");
    EXPECT_EQ(shown(), "-596.57");
    EXPECT_FALSE(face()->lblBeg()->isHidden());
    EXPECT_TRUE(keyField()->hasFocus()) << "a click leaves the focus on the key field";
    const std::vector<TapeLine> rows = tapeRows();
    const double pmt = Calculator::Fin->PMT;

    restart();
    EXPECT_TRUE(Global_Variables::bWinTape && Global_Variables::bWinMem);
    EXPECT_TRUE(tape()->isVisible() && memoryPanel()->isVisible());
    EXPECT_TRUE(Settings_Vars::bTrace && Global_Variables::bPrint);
    EXPECT_EQ(Calculator::Fin->PMT, pmt);
    EXPECT_EQ(Calculator::Fin->N, 360);
    EXPECT_TRUE(Calculator::Fin->Begin);
    EXPECT_FALSE(face()->lblBeg()->isHidden()) << "BEGIN is shown again";
    EXPECT_EQ(shown(), "-596.57");
    EXPECT_EQ(tapeRows(), rows);
    EXPECT_EQ(finCell(3), QStringLiteral("-596.57")) << "the panel shows the memory read at start";
    EXPECT_EQ(stkCell(3), QStringLiteral("-596.57"));
    EXPECT_TRUE(dialogs.errors.empty() && dialogs.messages.empty());

    // Solving for the rate from the restored registers: the same 0.5 %. A new start
    // leaves no marker for i to solve on, so the shown payment is stored again first.
    typeText("mi");
    EXPECT_EQ(shown(), "0.50");
}

// A short program recorded on the PC keyboard and run with R/S: the tape traces
// each step and the stop; an error in a run is shown once and stops it.
TEST_F(IntegrationWorkflow, AProgramRecordedAndRunIsTracedAndAnErrorShownOnce)
{
    start();
    choose("mViewTape");
    QTest::mouseClick(tape()->buTrace(), Qt::LeftButton);
    ASSERT_TRUE(Global_Variables::bPrint);

    typeText("fR");  // P/R
    ASSERT_TRUE(Calculator::bPrgMode);
    typeText("fD");  // CLEAR PRGM
    typeText("2*");
    EXPECT_EQ(shown(), "+002,     20");
    typeText("fR");
    ASSERT_FALSE(Calculator::bPrgMode);
    EXPECT_EQ(Calculator::PrgLst[1], "2");
    EXPECT_EQ(Calculator::PrgLst[2], "20");

    const std::size_t before = tapeRows().size();
    typeText("5R");  // 5, R/S
    ASSERT_TRUE(waitForRunEnd());
    EXPECT_EQ(Calculator::Stk[1], 10);
    EXPECT_EQ(shown(), "10.00");
    EXPECT_FALSE(face()->Display()->isHidden());
    const std::vector<TapeLine> rows = tapeRows();
    ASSERT_GT(rows.size(), before + 2) << "the steps are traced";
    EXPECT_EQ(rows.back(), (TapeLine{QStringLiteral("[ R/S ]->STOP"), QString()}));
    bool traced = false;
    for (std::size_t i = before; i < rows.size(); ++i)
        traced = traced || rows[i].text.trimmed() == QStringLiteral("10.00");
    EXPECT_TRUE(traced) << "the product is on the tape";
    EXPECT_TRUE(dialogs.errors.empty());

    // A division by zero typed: one box, one tape line for it.
    typeText("1");
    QTest::keyClick(keyField(), Qt::Key_Return);
    typeText("0/");
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(tapeRows().back().keys.left(8), QStringLiteral("*ERROR: "));
    EXPECT_EQ(Calculator::Stk[1], 0) << "the stack stays as it was";

    // The same division in a program: the run stops at the step, shown once.
    dialogs.errors.clear();
    typeText("fR");
    typeText("fD");
    typeText("0/");
    typeText("fR");
    typeText("7R");
    ASSERT_TRUE(waitForRunEnd());
    QTest::qWait(300);  // a few run ticks more, should any still come
    EXPECT_EQ(dialogs.errors.size(), 1u);
    EXPECT_FALSE(face()->Display()->isHidden());
}

// Everyday sums and the financial keys typed on the PC keyboard alone (Return is
// ENTER, Tab x⇄y, Backspace CLx), each from a reset calculator.
TEST_F(IntegrationWorkflow, CalculationsTypedOnThePcKeyboard)
{
    start();
    struct Case {
        const char* typed;
        const char* display;
    };
    const Case cases[] = {
        {"1000cgp300gm4gvfv", "7.71"},            // CFo, CFj, Nj, IRR
        {"1000cgp300gm4gvfvfp", "1.868727-10"},   // NPV at the IRR: within rounding of 0
        {"360n0.5i100000p0vm12fn", "-5,966.60"},  // the first year's interest
        {"12.312024\r1gc", "01,01,2025 3"},       // DATE
        {"fS2z4z9zg0", "5.00"},                   // mean
        {"fS2z4z9zg.", "3.61"},                   // standard deviation
        {"200\r15%", "30.00"},
        {"2\r10y", "1,024.00"},
        {"1\r2\t-", "1.00"},
        {"1e5\r", "100,000.00"},
        {"3f4", "3.0000"},
        {"5\rc", "-5.00"},
        {"9\b", "0.00"},
    };
    for (const Case& c : cases) {
        choose("mEditReset");
        Settings_Vars::nDecs = 2;
        typeText(QString::fromUtf8(c.typed));
        EXPECT_EQ(shown(), c.display) << c.typed;
    }
    EXPECT_TRUE(dialogs.errors.empty());
}
