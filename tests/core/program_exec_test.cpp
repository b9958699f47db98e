/*
 * The tests place steps as text in program memory, execute them one at a time and check where the
 * program line goes next, whether the run goes on, and what reaches the stack, the tape and the
 * error text. An ordinary step advances by one line, a jump sets the line itself and a failed test
 * skips one. No timer fires here: the face merely records that the run timer was started, so each
 * further step is an explicit ExecuteCommand call.
 */
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core_fixture.h"
#include "engine/global_methods.h"
#include "engine/program_exec.h"
#include "program_helpers.h"

namespace {

using namespace Calculator;

class ProgramExecTest : public CoreTest {
protected:
    // Executes the step as if it stood on the given line.
    static void executeOn(std::int64_t line, const char* step)
    {
        PrgLst[static_cast<std::size_t>(line)] = step;
        prgLine = line;
        ExecuteCommand();
    }
};

TEST_F(ProgramExecTest, EmptyOrMissingLineEndsTheRun)
{
    for (std::int64_t line : {std::int64_t{5}, std::int64_t{0}, std::int64_t{1000}, std::int64_t{-3}}) {
        bPrgRun = true;
        prgLine = line;
        ExecuteCommand();
        EXPECT_FALSE(bPrgRun) << "line " << line;
        EXPECT_EQ(prgLine, 0) << "line " << line;
        EXPECT_FALSE(Global_Variables::bError);
    }
}

TEST_F(ProgramExecTest, StepsThatCannotRunReportAndMoveOn)
{
    struct Case {
        const char* step;
        std::int64_t lineAfter;  // from line 7
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"17", 8},          {"32", 8},          {"-1", 8},       {"42|99", 8},     {"43|9", 8},
        {"43|33|1500", 8},  {"43|33|-1", 8},    {"43|34|5", 8},  {"46|5|5", 8},    {"1|2|3|4", 8},
        {"42|16", 8},       {"43|20", 8},       {"43|40", 8},    {"45|10", 8},     {"44|48", 8},
        {"44|21|10", 8},    {"45|43|10", 8},    {"43|33", 8},
        {"1|2", 7},         {"042|13", 7},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Cleared for each row, since the message of an earlier bad step could otherwise satisfy
        // the checks on the flag and the title.
        Global_Variables::bError = false;
        Global_Variables::errTitle.clear();
        Global_Variables::errMsg.clear();
        bPrgRun = true;
        executeOn(7, c.step);
        EXPECT_TRUE(Global_Variables::bError) << c.step;
        EXPECT_EQ(Global_Variables::errTitle, "ERROR: Program step") << c.step;
        EXPECT_EQ(Global_Variables::errMsg, std::string("Invalid step '") + c.step + "' on line 007");
        EXPECT_EQ(prgLine, c.lineAfter) << c.step;
        EXPECT_TRUE(bPrgRun) << c.step;  // the run timer ends the run, not the step
    }
}

TEST_F(ProgramExecTest, GotoStepJumpsWithoutAdvancing)
{
    bPrgRun = true;
    executeOn(9, "43|33|005");
    EXPECT_EQ(prgLine, 5);
    EXPECT_TRUE(bPrgRun);

    executeOn(9, "43|33|000");
    EXPECT_EQ(prgLine, 0);
    EXPECT_FALSE(bPrgRun);
    EXPECT_FALSE(Global_Variables::bError);
}

TEST_F(ProgramExecTest, TestsSkipTheNextLineWhenFalse)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* step;
        double x, y;
        bool passes;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"43|34", 2, 3, true}, {"43|34", 3, 3, true}, {"43|34", 4, 3, false},  {"43|34", nan, 3, false},
        {"43|35", 0, 9, true}, {"43|35", -0.0, 9, true}, {"43|35", 1e-300, 9, false}, {"43|35", nan, 9, false},
    };
    // clang-format on
    printing();
    for (const Case& c : cases) {
        tape.rows.clear();
        stack(c.x, c.y);
        executeOn(10, c.step);
        EXPECT_EQ(prgLine, c.passes ? 11 : 12) << c.step << " x=" << c.x;
        // Made into a std::string first, because == on two char pointers would compare addresses
        // rather than text.
        const char* keys = std::string(c.step) == "43|34" ? "[ X ≤ Y? ] =" : "[ X = 0? ] =";
        EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{keys, c.passes ? "YES" : "NO"}}));
        EXPECT_EQ(Y(), c.y);  // the stack is not touched
    }
}

TEST_F(ProgramExecTest, RunStopStartsAndStops)
{
    printing();
    struct Case {
        std::int64_t from, to;
    };
    for (const Case& c : {Case{0, 1}, Case{7, 7}}) {
        face.drawn.clear();
        tape.rows.clear();
        bPrgRun = false;
        prgLine = c.from;
        Key31();
        EXPECT_TRUE(bPrgRun);
        EXPECT_EQ(prgLine, c.to);
        EXPECT_TRUE(face.runTimerOn);
        EXPECT_EQ(face.drawn, std::vector<std::string>{"  RUNNIN9  "});
        EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"[ R/S ]->RUN", ""}}));
    }

    bEdit = true;
    tape.rows.clear();
    Key31();
    EXPECT_FALSE(bPrgRun);
    EXPECT_FALSE(bEdit);
    EXPECT_EQ(prgLine, 7);
    EXPECT_TRUE(face.runTimerOn);  // the run timer itself carries out the stop
    EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"", Global_Methods::displayOfX()}, {"[ R/S ]->STOP", ""}}));
}

TEST_F(ProgramExecTest, RunStopStepStopsARunOrStartsOneFromSingleStep)
{
    bPrgRun = true;
    executeOn(3, "31");
    EXPECT_FALSE(bPrgRun);
    EXPECT_EQ(prgLine, 4);

    executeOn(3, "31");  // by SST: nothing runs yet
    EXPECT_TRUE(bPrgRun);
    EXPECT_EQ(prgLine, 4);
    EXPECT_EQ(face.runTimerStarts, 1);
}

TEST_F(ProgramExecTest, PauseOnlyDuringARun)
{
    printing();
    // Outside a run, as in single step, the pause step advances and does nothing else, not even on
    // the tape.
    executeOn(2, "43|31");
    EXPECT_FALSE(bPause);
    EXPECT_TRUE(tape.rows.empty());
    EXPECT_EQ(prgLine, 3);

    bPrgRun = true;
    bEdit = true;
    executeOn(2, "43|31");
    EXPECT_TRUE(bPause);
    EXPECT_FALSE(bEdit);
    EXPECT_EQ(prgLine, 3);
    EXPECT_EQ(tape.rows.back(), (TapeRow{"[ PSE ] ", Global_Methods::displayOfX()}));
}

// These steps run the handlers of the entry and register keys.
TEST_F(ProgramExecTest, StepsBuildNumbersAndComputeAsTheKeysDo)
{
    // The steps are 1, 2, ENTER, 3 and multiply. After ENTER both X and Y hold 12 and bLift is
    // off, so the 3 overwrites X instead of pushing it, and 12 times 3 leaves 36.
    loadProgram({"1", "2", "36", "3", "20"});
    prgLine = 1;
    for (int step = 0; step < 3; ++step)
        ExecuteCommand();
    EXPECT_EQ(X(), 12.0);
    EXPECT_EQ(Y(), 12.0);
    EXPECT_FALSE(bLift);
    ExecuteCommand();
    ExecuteCommand();
    EXPECT_EQ(X(), 36.0);
    EXPECT_EQ(prgLine, 6);
    EXPECT_FALSE(Global_Variables::bError);
}

TEST_F(ProgramExecTest, ArgumentOfTheStepReachesItsHandler)
{
    StoReg[3] = 42.0;
    executeOn(1, "45|43|3");  // recorded RCL g 3 recalls R3
    EXPECT_EQ(X(), 42.0);
    EXPECT_EQ(prgLine, 2);

    // parVal is not set by the test, so the executor has to hand the 4 of the step to FIX.
    executeOn(1, "42|4");
    EXPECT_EQ(Settings_Vars::nDecs, 4);

    // 48 after the same prefix selects SCI; it is not taken as a number of decimals.
    executeOn(1, "42|48");
    EXPECT_EQ(Settings_Vars::fixMode, "SCI");
    EXPECT_FALSE(Global_Variables::bError);
    EXPECT_EQ(prgLine, 2);
}

TEST_F(ProgramExecTest, PointRegisterStepsTakeAnyThirdField)
{
    struct Case {
        const char* step;
        const char* title;  // the register key's own refusal
    };
    // The title comes from the register key, not from the step check, so for these codes the
    // executor passes the third field on unchecked. For 44|21|10 it refuses the field itself.
    for (const Case& c :
         {Case{"44|48|12", "ERROR: 'STO.' operation"}, Case{"44|48|-1", "ERROR: 'STO.' operation"},
          Case{"44|48|99999", "ERROR: 'STO.' operation"}, Case{"45|48|99999", "ERROR: 'RCL.' operation"}}) {
        Global_Variables::bError = false;
        executeOn(4, c.step);
        EXPECT_TRUE(Global_Variables::bError) << c.step;
        EXPECT_EQ(Global_Variables::errTitle, c.title) << c.step;
        EXPECT_EQ(prgLine, 5) << c.step;
    }
}

// Lists step texts by prefix and final code. It is written out independently of the step table, so
// a handler lost from that table shows up as a failing step.
std::vector<std::string> recordableSteps()
{
    // Both ends are included, so range(0, 9) gives ten codes.
    auto range = [](int from, int to) {
        std::vector<int> codes;
        for (int c = from; c <= to; ++c)
            codes.push_back(c);
        return codes;
    };
    // The first list is taken by value, so it can be extended and returned while digits and
    // financial stay intact for the next group.
    auto join = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const auto digits = range(0, 9);
    const auto financial = range(11, 15);
    const std::vector<std::pair<std::string, std::vector<int>>> groups = {
        {"", join(join(digits, {10, 16, 20, 30, 31, 33, 34, 35, 36, 40, 48, 49}),
                  join(financial, range(21, 26)))},
        {"42|", join(join(digits, financial), {21, 22, 23, 24, 25, 32, 34, 35, 48})},
        {"43|", join(join(range(0, 8), range(11, 16)), {21, 22, 23, 24, 25, 26, 31, 34, 35, 48, 49})},
        {"44|", join(join(digits, financial), {26})},
        {"45|", join(join(digits, financial), {49})},
        {"45|43|", join(join(digits, financial), {31})},
    };
    // Jump targets are recorded with three digits, which std::to_string would not produce: it
    // would give 5 instead of 005.
    std::vector<std::string> steps = {"43|33|000", "43|33|005", "43|33|999"};
    for (const auto& [prefix, codes] : groups)
        for (int c : codes)
            steps.push_back(prefix + std::to_string(c));
    // Adds two prefixes times six middle codes times fifteen registers, 180 steps in all.
    for (const char* prefix : {"44|", "45|"})
        for (int op : {10, 20, 21, 30, 40, 48})
            for (int c : join(digits, financial))
                steps.push_back(prefix + std::to_string(op) + "|" + std::to_string(c));
    return steps;
}

TEST_F(ProgramExecTest, EveryRecordableStepHasAnOperation)
{
    for (const std::string& step : recordableSteps()) {
        Global_Variables::bError = false;
        Global_Variables::errTitle.clear();
        bPrgRun = true;
        // Stored and positioned afresh for each step, because the previous one has moved the
        // program line.
        PrgLst[1] = step;
        prgLine = 1;
        ExecuteCommand();
        // Just the title of the step check counts as a failure. A handler may still refuse its
        // operands, since the stack and registers carry over from the steps before and are not
        // chosen to suit it.
        EXPECT_NE(Global_Variables::errTitle, "ERROR: Program step") << step;
    }
}

}  // namespace
