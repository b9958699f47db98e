#include "core_fixture.h"

#include "engine/number_text.h"
#include "engine/step_table.h"

using StateTest = CoreTest;

TEST_F(StateTest, InitMemoryGivesAFreshCalculator)
{
    Calculator::Stk = {1, 2, 3, 4, 5};
    Calculator::StoReg[42] = 7;
    Calculator::Nj[3] = 9;
    Calculator::PrgLst[5] = "36";
    Calculator::prgLine = 5;
    Calculator::bPrgMode = true;
    Calculator::LastFn = "42";
    Calculator::Fin->PV = 100;
    Calculator::Fin->Begin = true;
    Global_Variables::bError = true;

    Calculator::InitMemory();

    EXPECT_EQ(Calculator::Stk, (std::array<double, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Calculator::StoReg[42], 0);
    EXPECT_EQ(Calculator::Nj[3], 1);
    EXPECT_EQ(Calculator::PrgLst[5], "");
    EXPECT_EQ(Calculator::prgLine, 0);
    EXPECT_EQ(Calculator::dspLine, "+0.00");
    EXPECT_TRUE(Calculator::bLift);
    EXPECT_EQ(Calculator::Fin->PV, 0);
    EXPECT_FALSE(Calculator::Fin->Begin);
    EXPECT_FALSE(Global_Variables::bError);
    // Modes and the pending prefix are not memory.
    EXPECT_TRUE(Calculator::bPrgMode);
    EXPECT_EQ(Calculator::LastFn, "42");
}

TEST_F(StateTest, LiftAndDropMoveTheStackWithoutLookingAtTheLiftFlag)
{
    stack(1, 2, 3, 4);
    LastX() = 9;
    Calculator::bLift = false;
    Calculator::DropStack();
    EXPECT_EQ(Calculator::Stk, (std::array<double, 5>{9, 2, 3, 4, 4}));

    stack(1, 2, 3, 4);
    Calculator::LiftStack();
    EXPECT_EQ(Calculator::Stk, (std::array<double, 5>{9, 1, 1, 2, 3}));
    EXPECT_FALSE(Calculator::bLift);
}

TEST_F(StateTest, EndOfEditingClosesTheSequence)
{
    Calculator::bEdit = true;
    Calculator::bUndo = true;
    Calculator::bLift = false;
    Calculator::parVal = "5";
    Calculator::LastFn = "44";
    Calculator::editNum = "12";
    Calculator::EndOfEditing();
    EXPECT_FALSE(Calculator::bEdit);
    EXPECT_FALSE(Calculator::bUndo);
    EXPECT_TRUE(Calculator::bLift);
    EXPECT_EQ(Calculator::parVal, "");
    EXPECT_EQ(Calculator::LastFn, "");
    EXPECT_EQ(Calculator::editNum, "12");
}

TEST_F(StateTest, UndoListKeepsTheNewestThousandRecords)
{
    for (int k = 0; k < 1005; ++k)
        Calculator::addUndoRecord("DEL|" + std::to_string(k));
    ASSERT_EQ(Calculator::UndoStack.size(), 1000u);
    EXPECT_EQ(Calculator::UndoStack.front(), "DEL|5");
    EXPECT_EQ(Calculator::UndoStack.back(), "DEL|1004");
}

TEST_F(StateTest, InitSettingsRestoresDefaultsButTrace)
{
    Settings_Vars::bTrace = true;
    Settings_Vars::iEffVol = 9;
    Settings_Vars::keyAsciiEquiv = {{32, 5}};
    Global_Variables::bWinTape = Global_Variables::bWinMem = true;
    Settings_Vars::InitSettings();
    EXPECT_TRUE(Settings_Vars::bTrace);
    EXPECT_EQ(Settings_Vars::iEffVol, 50);
    EXPECT_FALSE(Global_Variables::bWinTape);
    EXPECT_FALSE(Global_Variables::bWinMem);
    const auto& keys = Settings_Vars::keyAsciiEquiv;
    EXPECT_EQ(keys.size(), 39u);
    EXPECT_EQ(keys.at(82), 25);
    EXPECT_EQ(keys.at(114), 36);
    EXPECT_EQ(keys.at(13), 30);
    EXPECT_EQ(keys.count(32), 0u);
}

TEST_F(StateTest, SettingsOutOfRangeAreReadClamped)
{
    const struct {
        std::int64_t decs, digits;
        int wantDecs, wantDigits;
    } cases[] = {{-3, 2, 0, 10}, {12, 40, 9, 16}, {4, 12, 4, 12}};
    for (const auto& c : cases) {
        Settings_Vars::nDecs = c.decs;
        Settings_Vars::nDigits = c.digits;
        EXPECT_EQ(Settings_Vars::decimals(), c.wantDecs);
        EXPECT_EQ(Settings_Vars::digits(), c.wantDigits);
    }
}

TEST(NumberText, IntegerReadingSaturatesAndTruncates)
{
    const struct {
        const char* text;
        std::int64_t want;
    } cases[] = {
        {"", 0}, {"abc", 0}, {"005", 5}, {"5.9", 5}, {"-5.9", -5}, {"1e30", INT64_MAX},
        {"-1e30", INT64_MIN}, {"99999999999999999999999", INT64_MAX}, {"nan", 0}, {"+7", 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText::parseInteger(c.text), c.want) << c.text;
}

TEST(NumberText, ShortestTextReadsBack)
{
    for (double v : {0.1, -123.456, 1e-300, 6.02214076e23})
        EXPECT_EQ(NumberText::parseNumber(NumberText::shortest(v)), v);
}

TEST(StepTable, UnknownStepsHaveNoHandler)
{
    EXPECT_EQ(Calculator::findStepHandler(1, 2, Calculator::kNoField), nullptr);
    EXPECT_EQ(Calculator::findStepHandler(17, Calculator::kNoField, Calculator::kNoField), nullptr);
    EXPECT_EQ(Calculator::findStepHandler(42, 99, Calculator::kNoField), nullptr);
    EXPECT_EQ(Calculator::findStepHandler(1 << 20, 0, 0), nullptr);
}
