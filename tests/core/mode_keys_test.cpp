#include "core_fixture.h"

#include <limits>
#include <string>
#include <vector>

#include "engine/entry_keys.h"
#include "engine/mode_keys.h"
#include "engine/step_table.h"

class ModeKeysTest : public CoreTest {
protected:
    // The framework runs SetUp once per test, not once per table row, so loops call this to start
    // a row from the initial state with empty tape and speech records.
    void fresh()
    {
        SetUp();
        tape.rows.clear();
        speech.spoken.clear();
    }

    // Takes decimal digits alone: a point or a sign would turn into a number outside 0 to 9.
    static void keyIn(const std::string& digits)
    {
        for (char c : digits)
            Calculator::Key0_9(c - '0');
    }
};

TEST_F(ModeKeysTest, FixSetsTheDecimalsAndPrintsWithThem)
{
    printing();
    stack(1234.5);
    Calculator::LastFn = "42";
    Calculator::parVal = "4";
    Calculator::Key4209();
    EXPECT_EQ(Settings_Vars::nDecs, 4);
    EXPECT_EQ(Settings_Vars::fixMode, "FIX");
    // The new setting is in force before the line is printed, so the row that announces FIX 4
    // already shows four decimals.
    EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{" [ FIX ] 4", " 1,234.5000"}}));
    EXPECT_EQ(Calculator::dspLine, " 1,234.5000 ");
    EXPECT_EQ(Calculator::parVal, "");
    EXPECT_EQ(Calculator::LastFn, "");
}

TEST_F(ModeKeysTest, FixEndsTheEntryWithoutAPendingLine)
{
    printing();
    keyIn("123");
    Calculator::parVal = "0";
    Calculator::Key4209();
    // The typed 123 gets no row of its own. It appears once, on the FIX row, already without
    // decimals.
    EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{" [ FIX ] 0", " 123."}}));
    EXPECT_FALSE(Calculator::bEdit);
    EXPECT_EQ(X(), 123);
}

TEST_F(ModeKeysTest, FixLeavesScientificFormat)
{
    Settings_Vars::fixMode = "SCI";
    Settings_Vars::nDecs = 6;
    Calculator::parVal = "9";
    Calculator::Key4209();
    EXPECT_EQ(Settings_Vars::fixMode, "FIX");
    EXPECT_EQ(Settings_Vars::nDecs, 9);
}

TEST_F(ModeKeysTest, SciSetsSixDecimalsAndPrintsInScientific)
{
    printing();
    stack(1234.5);
    Calculator::Key4248();
    EXPECT_EQ(Settings_Vars::nDecs, 6);
    EXPECT_EQ(Settings_Vars::fixMode, "SCI");
    // The tape writes the exponent with an E, the display line without one.
    EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"[ FIX ] SCI", " 1.234500E+03"}}));
    EXPECT_EQ(Calculator::dspLine, " 1.234500+03");
}

// In program mode the end of entry prints the current step: FIX prints its own
// line before that, SCI after it.
TEST_F(ModeKeysTest, FixPrintsBeforeTheEndOfEntryAndSciAfter)
{
    Calculator::PrgLst[1] = "36";
    Calculator::prgLine = 1;
    Calculator::bPrgMode = true;
    printing();
    Calculator::parVal = "3";
    Calculator::Key4209();
    // front() and back() on an empty vector are undefined, so the test has to stop here if the
    // rows are missing.
    ASSERT_EQ(tape.rows.size(), 2u);
    EXPECT_EQ(tape.rows.front().keys, " [ FIX ] 3");

    tape.rows.clear();
    Calculator::Key4248();
    ASSERT_EQ(tape.rows.size(), 2u);
    EXPECT_EQ(tape.rows.back().keys, "[ FIX ] SCI");
}

TEST_F(ModeKeysTest, RecordedFixAndSciStepsRunLikeTheKeys)
{
    printing();
    stack(2);
    // The step found for 42 and 7 is run without the program executor, so the test supplies parVal
    // itself, as it does for a direct key call.
    Calculator::parVal = "7";
    Calculator::findStepHandler(42, 7, Calculator::kNoField)();
    EXPECT_EQ(Settings_Vars::nDecs, 7);
    EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{" [ FIX ] 7", " 2.0000000"}}));

    Calculator::findStepHandler(42, 48, Calculator::kNoField)();
    EXPECT_EQ(Settings_Vars::fixMode, "SCI");
    EXPECT_EQ(Settings_Vars::nDecs, 6);
}

TEST_F(ModeKeysTest, PrefixShowsEveryMantissaDigitOfX)
{
    const struct {
        double x;
        int digits;
        const char* shown;
    } cases[] = {
        {1234.56789, 10, "1234567890"},
        {-2.0 / 3.0, 10, "6666666667"},
        {0, 10, "0000000000"},
        {1e-5, 10, "1000000000"},
        {9.99999999996, 10, "1000000000"},
        {-2.0 / 3.0, 12, "666666666667"},
        {123456789012345678.0, 16, "1234567890123457"},
        {-2.0 / 3.0, 3, "6666666667"},
        {-2.0 / 3.0, 40, "6666666666666666"},
        {std::numeric_limits<double>::infinity(), 10, "0000000000"},
    };
    for (const auto& c : cases) {
        fresh();
        printing();
        Settings_Vars::nDigits = c.digits;
        stack(c.x);
        Calculator::Key4236();
        EXPECT_EQ(Calculator::dspLine, c.shown) << c.x;
        EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"[ PREFIX ]", c.shown}})) << c.x;
        EXPECT_EQ(X(), c.x);
    }
}

TEST_F(ModeKeysTest, PrefixEndsTheEntry)
{
    keyIn("25");
    Calculator::Key4236();
    EXPECT_FALSE(Calculator::bEdit);
    // With bLift set, the next number typed pushes X up the stack instead of overwriting it.
    EXPECT_TRUE(Calculator::bLift);
    EXPECT_EQ(Calculator::dspLine, "2500000000");
}

TEST_F(ModeKeysTest, MemCountsFreeProgramLines)
{
    const struct {
        int usedLines;  // steps on lines 1 to usedLines
        const char* shown;
        const char* spoken;
    } cases[] = {
        {0, " P-1000 r-20", "1000 Free program lines, 20 storage registers"},
        {7, " P-993 r-20", "993 Free program lines, 20 storage registers"},
        {995, " P-005 r-20", "005 Free program lines, 20 storage registers"},
        {999, " P-001 r-20", "001 Free program lines, 20 storage registers"},
    };
    for (const auto& c : cases) {
        fresh();
        printing();
        Settings_Vars::bSpeak = true;
        for (int line = 1; line <= c.usedLines; ++line)
            Calculator::PrgLst[line] = "36";
        Calculator::Key439();
        EXPECT_EQ(Calculator::dspLine, c.shown) << c.usedLines;
        EXPECT_EQ(speech.spoken, (std::vector<std::string>{c.spoken})) << c.usedLines;
        EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"[ MEM ] ", c.shown}})) << c.usedLines;
    }
}

TEST_F(ModeKeysTest, MemPrintsAPendingEntryFirstAndSpeaksOnlyWhenAsked)
{
    printing();
    keyIn("5");
    Calculator::Key439();
    // The pending 5 gets its own row before the MEM row, whereas FIX folds the entry into its
    // single row.
    EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"", " 5.00"}, {"[ MEM ] ", " P-1000 r-20"}}));
    EXPECT_TRUE(speech.spoken.empty());
    EXPECT_FALSE(Calculator::bEdit);
}

TEST_F(ModeKeysTest, MemInProgramModeRecordsNothing)
{
    Calculator::bPrgMode = true;
    Calculator::PrgLst[1] = "36";
    Calculator::prgLine = 1;
    Calculator::Key439();
    EXPECT_EQ(Calculator::dspLine, " P-999 r-20");
    EXPECT_EQ(Calculator::PrgLst[1], "36");
    EXPECT_EQ(Calculator::PrgLst[2], "");
    EXPECT_EQ(Calculator::prgLine, 1);
}
