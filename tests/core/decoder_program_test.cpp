// Programs keyed in through the decoder, then run step by step and by the run timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/program_run.h"
#include "key_helper.h"

namespace {

class DecoderProgram : public CoreTest {
protected:
    static std::vector<std::string> programLines()
    {
        std::vector<std::string> lines;
        for (std::size_t line = 1; line < Calculator::PrgLst.size() && !Calculator::PrgLst[line].empty();
             ++line)
            lines.push_back(Calculator::PrgLst[line]);
        return lines;
    }

    // Ticks the run timer until the run ends; false if it never does.
    static bool runToTheEnd(int maxTicks = 10000)
    {
        for (int tick = 0; tick < maxTicks; ++tick) {
            ProgramRun::RSTimer_Action();
            if (!Calculator::bPrgRun) {
                ProgramRun::RSTimer_Action();  // the tick that ends the run
                return true;
            }
        }
        return false;
    }
};

// Sums R1, R1 - 1, ... 1 into R2, with a test and two GTOs.
constexpr const char* kSumProgram =
    "f P/R 0 STO 2 RCL 1 STO + 2 1 STO - 1 RCL 1 g x=0 g GTO 0 1 1 g GTO 0 0 3 RCL 2 f P/R";

TEST_F(DecoderProgram, KeyedProgramIsRecordedLineByLine)
{
    keys(kSumProgram);
    EXPECT_FALSE(Calculator::bPrgMode);
    EXPECT_EQ(programLines(), (std::vector<std::string>{"0", "44|2", "45|1", "44|40|2", "1", "44|30|1",
                                                        "45|1", "43|35", "43|33|011", "43|33|003", "45|2"}));
}

TEST_F(DecoderProgram, KeyedProgramRunsByTheTimer)
{
    keys(kSumProgram);
    keys("5 STO 1 R/S");
    EXPECT_TRUE(Calculator::bPrgRun);
    EXPECT_TRUE(face.runTimerOn);
    ASSERT_TRUE(runToTheEnd());
    EXPECT_EQ(Calculator::StoReg[2], 15.0);
    EXPECT_EQ(X(), 15.0);
    EXPECT_EQ(Calculator::prgLine, 0);
    EXPECT_FALSE(face.runTimerOn);
}

TEST_F(DecoderProgram, KeyPressStopsARunningProgram)
{
    keys(kSumProgram);
    keys("5 STO 1 R/S");
    for (int tick = 0; tick < 5; ++tick)
        ProgramRun::RSTimer_Action();
    const std::int64_t line = Calculator::prgLine;
    const double x = X();
    keys("9");
    EXPECT_FALSE(Calculator::bPrgRun);
    EXPECT_EQ(X(), x) << "the stopping key does not act";
    ProgramRun::RSTimer_Action();
    EXPECT_FALSE(face.runTimerOn);
    EXPECT_EQ(Calculator::prgLine, line);
}

TEST_F(DecoderProgram, KeyedProgramRunsStepByStep)
{
    keys("f P/R 5 ENTER 3 * f P/R");
    ASSERT_EQ(programLines(), (std::vector<std::string>{"5", "36", "3", "20"}));
    keys("g GTO 0 0 1");
    for (int step = 0; step < 4; ++step)
        keys("SST");
    EXPECT_EQ(X(), 15.0);
    EXPECT_EQ(Calculator::prgLine, 5);
    EXPECT_FALSE(Calculator::bPrgRun);
}

// P/R leaves line 0 current, which holds no step: SST there, like R/S, starts on
// line 1. Past the end it comes back to line 0 and starts over.
TEST_F(DecoderProgram, RunModeSingleStepFromLineZeroStepsTheProgram)
{
    keys("f P/R 5 ENTER 3 + f P/R");
    ASSERT_EQ(Calculator::prgLine, 0);
    KeyHelper::press("SST");
    ASSERT_FALSE(face.drawn.empty());
    EXPECT_EQ(face.drawn.back().rfind("+001,", 0), 0u) << face.drawn.back();
    EXPECT_EQ(X(), 0.0) << "nothing executes while the key is held";
    KeyHelper::release("SST");
    const struct {
        double x;
        std::int64_t line;
    } after[] = {
        {5, 2}, {5, 3}, {3, 4}, {8, 5}, {8, 0},  // line 5 is empty: nothing runs
        {5, 2},                                  // line 0 again: line 1 runs
    };
    for (std::size_t n = 0; n < std::size(after); ++n) {
        if (n > 0)
            keys("SST");
        EXPECT_EQ(X(), after[n].x) << "SST " << n + 1;
        EXPECT_EQ(Calculator::prgLine, after[n].line) << "SST " << n + 1;
    }
    EXPECT_EQ(Y(), 8.0);
    EXPECT_FALSE(Calculator::bPrgRun);
}

TEST_F(DecoderProgram, RunModeSingleStepOverAnEmptyLineOneRunsNothing)
{
    Calculator::PrgLst[2] = "5";
    keys("7 SST");
    EXPECT_EQ(X(), 7.0);
    EXPECT_EQ(Calculator::prgLine, 0);
    EXPECT_FALSE(Calculator::bPrgRun);
}

TEST_F(DecoderProgram, ProgramModeSingleStepWalksTheLines)
{
    keys("f P/R 5 ENTER 3 * g GTO . 0 0 1");
    EXPECT_EQ(Calculator::prgLine, 1);
    keys("SST SST");
    EXPECT_EQ(Calculator::prgLine, 3);
    keys("g BST");
    EXPECT_EQ(Calculator::prgLine, 2);
    keys("7");  // recorded after line 2, overwriting line 3
    EXPECT_EQ(programLines(), (std::vector<std::string>{"5", "36", "7", "20"}));
}

// The point after STO or RCL names R.0 to R.9; before n to FV it is dropped, so the
// recorded step stores or recalls the financial register as the keys do.
TEST_F(DecoderProgram, StoPointFinancialKeyRecordsWhatTheKeysDo)
{
    keys("250 STO . PV 4 RCL . PV");
    EXPECT_EQ(Calculator::Fin->PV, 250.0);
    EXPECT_EQ(X(), 250.0);

    SetUp();
    keys("f P/R 250 STO . PV 4 RCL . PV RCL . 3 f P/R");
    EXPECT_EQ(programLines(), (std::vector<std::string>{"2", "5", "0", "44|13", "4", "45|13", "45|48|3"}));
    Calculator::StoReg[13] = 6;
    keys("R/S");
    ASSERT_TRUE(runToTheEnd());
    EXPECT_FALSE(Global_Variables::bError);
    EXPECT_EQ(Calculator::Fin->PV, 250.0);
    EXPECT_EQ(Y(), 250.0);
    EXPECT_EQ(X(), 6.0);
}

TEST_F(DecoderProgram, TvmProgramSolvesAsTheKeysDo)
{
    keys("f P/R 3 6 0 n 1 2 g 12/ 1 0 0 0 0 0 CHS PV 0 FV PMT f P/R");
    keys("R/S");
    ASSERT_TRUE(runToTheEnd());
    const double programmed = Calculator::Fin->PMT;

    SetUp();
    keys("360 n 12 g 12/ 100000 CHS PV 0 FV PMT");
    EXPECT_NEAR(Calculator::Fin->PMT, 1028.61, 0.005);
    EXPECT_EQ(programmed, Calculator::Fin->PMT);
}

}  // namespace
