/*
 * The tests drive recording, program mode, clearing, single step, back step and the two GTO keys,
 * and check program memory, the current line, the display line and the tape. prgLine ties them
 * together: recording writes to the line after it, the stepping and GTO keys move it, and 0 stands
 * for the position before the first step. GTO keys read their target from parVal, so it is filled
 * just before the call.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/display_line.h"
#include "engine/global_methods.h"
#include "engine/program_memory.h"
#include "engine/program_text.h"
#include "program_helpers.h"

namespace {

using namespace Calculator;

class ProgramMemoryTest : public CoreTest {
protected:
    // The target goes in as text in parVal, in the three-digit form in which it is typed.
    static void gotoLine(const char* digits)
    {
        parVal = digits;
        Key433348();
    }
    // Leaves the recording state dirty, as keys pressed before a step would.
    static void dirtyEntryState()
    {
        bEdit = true;
        bUndo = true;
        bLift = false;
        parVal = "7";
        LastFn = "42";
    }
    // Each value is the opposite of what dirtyEntryState leaves, so a field that recording forgets
    // to reset is caught. The lift ends up on, so the next number typed pushes X.
    static void expectEntryStateCleared()
    {
        EXPECT_FALSE(bEdit);
        EXPECT_FALSE(bUndo);
        EXPECT_TRUE(bLift);
        EXPECT_EQ(parVal, "");
        EXPECT_EQ(LastFn, "");
    }
};

TEST_F(ProgramMemoryTest, RecordingStoresOnTheNextLineAndShowsIt)
{
    Key4231();
    EXPECT_TRUE(bPrgMode);
    EXPECT_EQ(dspLine, "+000");

    dirtyEntryState();
    PrgCodeEntry("36");
    EXPECT_EQ(PrgLst[1], "36");
    EXPECT_EQ(prgLine, 1);
    // The step is right-aligned in seven columns after the comma, and the bar between its fields
    // shows as a blank: 42|13 becomes two blanks and 42 13.
    EXPECT_EQ(dspLine, "+001,     36");
    expectEntryStateCleared();

    PrgCodeEntry("42|13");
    EXPECT_EQ(PrgLst[2], "42|13");
    EXPECT_EQ(dspLine, "+002,  42 13");
}

TEST_F(ProgramMemoryTest, RecordingFromLineZeroOrBelowClearsLineZero)
{
    for (std::int64_t start : {std::int64_t{0}, std::int64_t{-1}}) {
        PrgLst[0] = "36";
        prgLine = start;
        PrgCodeEntry("40");
        EXPECT_EQ(PrgLst[0], "");
        EXPECT_EQ(PrgLst[1], "40");
        EXPECT_EQ(prgLine, 1);
    }
}

TEST_F(ProgramMemoryTest, RecordingPastLine999Overflows)
{
    bPrgMode = true;
    gotoLine("998");
    PrgCodeEntry("36");
    EXPECT_EQ(PrgLst[999], "36");
    EXPECT_FALSE(Global_Variables::bError);

    dirtyEntryState();
    PrgCodeEntry("40");
    EXPECT_TRUE(Global_Variables::bError);
    EXPECT_EQ(Global_Variables::errTitle, "ERROR: Program Memory Overflow");
    EXPECT_EQ(Global_Variables::errMsg, "Program Memory Full");
    EXPECT_EQ(PrgLst[999], "36");
    EXPECT_EQ(prgLine, 999);
    EXPECT_EQ(dspLine, "+999,     36");
    expectEntryStateCleared();
}

TEST_F(ProgramMemoryTest, RecordingOverAProgramReplacesLineByLine)
{
    loadProgram({"1", "2", "3", "4"});
    bPrgMode = true;
    gotoLine("000");
    PrgCodeEntry("36");
    PrgCodeEntry("40");
    EXPECT_EQ(PrgLst[1], "36");
    EXPECT_EQ(PrgLst[2], "40");
    // Recording overwrites and does not insert, so the lines after the last recorded step keep
    // their old contents and places.
    EXPECT_EQ(PrgLst[3], "3");
    EXPECT_EQ(PrgLst[4], "4");
}

TEST_F(ProgramMemoryTest, ProgramModeOnOffAndItsTapeLines)
{
    printing();
    loadProgram({"36"}, 12);
    parVal = "012";
    Key4333();  // GTO 012 in run mode
    // Drops the GTO row so that the expected list starts with the switch to program mode.
    tape.rows.clear();

    bEdit = true;
    LastFn = "42";
    Key4231();
    EXPECT_EQ(prgLine, 12);
    EXPECT_EQ(dspLine, "+012,     36");
    EXPECT_TRUE(bEdit);  // entering program mode does not end entry
    EXPECT_EQ(LastFn, "");

    Key4231();
    EXPECT_FALSE(bPrgMode);
    EXPECT_FALSE(bEdit);
    EXPECT_EQ(prgLine, 0);
    // A copy is needed because DisplayX writes to dspLine itself.
    const std::string shown = dspLine;
    DisplayX();
    EXPECT_EQ(shown, dspLine);  // X shown again, not a program line
    const std::vector<TapeRow> expected = {
        {"[ P/R ] -> PRGM ON", ""},
        {"[ ENTER ]", "+012,     36"},
        {"[ P/R ] -> PRGM OFF", Global_Methods::displayOfX()},
    };
    EXPECT_EQ(tape.rows, expected);
}

TEST_F(ProgramMemoryTest, ClearProgramEmptiesMemoryOnlyInProgramMode)
{
    printing();
    loadProgram({"1", "2"});
    prgLine = 2;
    Key4233();
    EXPECT_EQ(PrgLst[1], "1");
    EXPECT_EQ(PrgLst[2], "2");
    EXPECT_EQ(prgLine, 0);

    bPrgMode = true;
    // A step on the last line shows whether clearing covers the whole memory or stops at the first
    // blank line after 2.
    PrgLst[999] = "36";
    prgLine = 2;
    Key4233();
    EXPECT_EQ(std::ranges::count_if(PrgLst, [](const std::string& line) { return !line.empty(); }), 0)
        << "lines left after clearing";
    EXPECT_EQ(prgLine, 0);
    EXPECT_EQ(dspLine, "+000");
    const std::vector<TapeRow> expected = {{"Clear [ PRGM ]", ""}, {"Clear [ PRGM ]", ""}};
    EXPECT_EQ(tape.rows, expected);
}

TEST_F(ProgramMemoryTest, SingleStepShowsTheLineAndWrapsAtTheEnd)
{
    bPrgMode = true;
    for (std::int64_t line = 1; line <= 20; ++line)
        PrgLst[static_cast<std::size_t>(line)] = "36";
    prgLine = 20;
    Key32();
    EXPECT_EQ(dspLine, "+020,     36");
    EXPECT_EQ(prgLine, 20);

    prgLine = 21;  // after the release
    Key32();
    EXPECT_EQ(dspLine, "+021,");
    EXPECT_EQ(prgLine, 0);

    PrgLst[999] = "40";
    prgLine = 999;
    Key32();
    EXPECT_EQ(dspLine, "+999,     40");
    EXPECT_EQ(prgLine, 0);
}

TEST_F(ProgramMemoryTest, SingleStepInRunModeShowsTheStepAboutToRun)
{
    printing();
    loadProgram({"31"});
    bEdit = true;
    prgLine = 1;
    Key32();
    EXPECT_EQ(dspLine, "+001,     31");
    // The press previews the step and leaves the position on it; had the step been executed, the
    // line would be 2.
    EXPECT_EQ(prgLine, 1);
    const std::vector<TapeRow> expected = {{"", Global_Methods::displayOfX()}, {"[ R/S ]", "+001,     31"}};
    EXPECT_EQ(tape.rows, expected);
}

TEST_F(ProgramMemoryTest, BackStepGoesBackOrWrapsToTheLastStep)
{
    struct Case {
        std::int64_t from;
        bool withProgram;
        std::int64_t to;
    };
    for (const Case& c : {Case{0, true, 20}, Case{0, false, 0}, Case{5, true, 4}, Case{1000, false, 999}}) {
        // Removes the steps of the previous row, which would otherwise give the rows without a
        // program a last step to find.
        for (auto& line : PrgLst)
            line.clear();
        if (c.withProgram) {
            for (std::int64_t line = 1; line <= 20; ++line)
                PrgLst[static_cast<std::size_t>(line)] = "36";
            PrgLst[4].clear();
        }
        prgLine = c.from;
        Key4332();
        EXPECT_EQ(prgLine, c.to) << "from " << c.from;
    }
}

TEST_F(ProgramMemoryTest, BackStepTapeInProgramModeShowsTheStepTwice)
{
    printing();
    bPrgMode = true;
    loadProgram({"36", "40"});
    prgLine = 2;
    Key4332();
    const std::vector<TapeRow> expected = {
        {"[ BST ] ", ""}, {"[ ENTER ]", "+001,     36"}, {"[ ENTER ]", "+001,     36"}};
    EXPECT_EQ(tape.rows, expected);
}

TEST_F(ProgramMemoryTest, GotoSetsTheLineAndZeroStopsARun)
{
    printing();
    bEdit = true;
    parVal = "012";
    Key4333();
    EXPECT_EQ(prgLine, 12);
    EXPECT_EQ(parVal, "");
    const std::vector<TapeRow> first = {{"", Global_Methods::displayOfX()}, {"[ GTO ] 012", ""}};
    EXPECT_EQ(tape.rows, first);

    parVal = "1500";  // a line that does not exist leaves the line alone
    Key4333();
    EXPECT_EQ(prgLine, 12);
    // The tape names the line that is actually current, 012, not the 1500 that was asked for.
    EXPECT_EQ(tape.rows.back(), (TapeRow{"[ GTO ] 012", ""}));

    bPrgRun = true;
    parVal = "000";
    Key4333();
    EXPECT_FALSE(bPrgRun);
    EXPECT_EQ(prgLine, 0);
}

TEST_F(ProgramMemoryTest, GotoPointMovesTheShownLine)
{
    printing();
    bPrgMode = true;
    bPrgRun = true;
    bEdit = true;
    loadProgram({"42|13"}, 12);
    gotoLine("012");
    EXPECT_EQ(prgLine, 12);
    EXPECT_EQ(dspLine, "+012,  42 13");
    EXPECT_TRUE(bPrgRun);
    const std::vector<TapeRow> expected = {{"[ f ] [ NPV ]", "+012,  42 13"},
                                           {"[ GTO ] 012", Global_Methods::displayOfX()}};
    EXPECT_EQ(tape.rows, expected);

    gotoLine("000");
    EXPECT_TRUE(bPrgRun);
    EXPECT_EQ(dspLine, "+000");
}

}  // namespace
