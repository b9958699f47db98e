/*
 * Drives the stored-program runner by hand: a test loads steps, starts them with Key31 and then
 * calls the run and pause timer actions itself, so one call stands for one tick. The checks
 * compare the runner's shared state (bPrgRun, bPause, prgLine and the stack) with what the
 * recording face, sound and tape saw. Ending a run takes two stages: bPrgRun goes false first, and
 * a later tick switches the run timer off, shows the display again and sounds the tone. Fast runs
 * add slices between ticks, which share the same state and must respect the same stops and pauses.
 */
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/global_methods.h"
#include "engine/program_exec.h"
#include "engine/program_run.h"
#include "key_helper.h"
#include "program_helpers.h"

namespace {

using namespace Calculator;
using ProgramRun::PSETimer_Action;
using ProgramRun::RSTimer_Action;

class ProgramRunTest : public CoreTest {
protected:
    // Ticks the run timer until it is switched off; returns the number of ticks.
    int tickUntilStopped(int limit = 100)
    {
        int ticks = 0;
        while (face.runTimerOn && ticks < limit) {
            RSTimer_Action();
            ++ticks;
            if (face.pauseTimerOn)
                PSETimer_Action();
        }
        return ticks;
    }
    std::vector<TapeRow> runStopRows() const
    {
        std::vector<TapeRow> rows;
        // rfind with position 0 matches only at the start of the text, so both the RUN and the
        // STOP rows are kept, in tape order, and the rows of other steps are dropped.
        std::copy_if(tape.rows.begin(), tape.rows.end(), std::back_inserter(rows),
                     [](const TapeRow& row) { return row.keys.rfind("[ R/S ]", 0) == 0; });
        return rows;
    }
    void expectIdle()
    {
        EXPECT_FALSE(bPrgRun);
        EXPECT_FALSE(face.runTimerOn);
        EXPECT_TRUE(face.displayVisible);
        // back() on an empty vector is undefined, hence ASSERT here. It leaves this helper only;
        // the calling test goes on.
        ASSERT_FALSE(sound.played.empty());
        EXPECT_EQ(sound.played.back().first, 2);
    }
};

const TapeRow kRun{"[ R/S ]->RUN", ""};
const TapeRow kStop{"[ R/S ]->STOP", ""};

TEST_F(ProgramRunTest, NormalRunExecutesOneStepPerTickAndBlinks)
{
    printing();
    loadProgram({"5", "36", "3", "20"});
    Key31();
    std::vector<bool> visible;
    for (int tick = 0; tick < 5; ++tick) {
        RSTimer_Action();
        visible.push_back(face.displayVisible);
    }
    EXPECT_EQ(visible, (std::vector<bool>{false, true, false, true, false}));
    EXPECT_EQ(X(), 15.0);
    EXPECT_FALSE(bPrgRun);  // the empty line 5 ended it
    EXPECT_EQ(prgLine, 0);
    EXPECT_TRUE(face.runTimerOn);

    // Taken before the closing tick, to show that this tick renews the display exactly once.
    const int updates = face.updates;
    RSTimer_Action();
    expectIdle();
    EXPECT_EQ(face.updates, updates + 1);
    EXPECT_EQ(runStopRows(), (std::vector<TapeRow>{kRun, kStop}));

    Key31();  // starts again at line 1
    EXPECT_EQ(prgLine, 1);
}

// Ticks one and two key in 12, the third runs the R/S step and the fourth closes the run. prgLine
// stays at 4, behind the R/S, so a later start would go on with the next step. The tape has one
// stop row more than a run that ends on an empty line.
TEST_F(ProgramRunTest, RunStopStepEndsTheRunPastItself)
{
    printing();
    loadProgram({"1", "2", "31", "4"});
    Key31();
    EXPECT_EQ(tickUntilStopped(), 4);
    expectIdle();
    EXPECT_EQ(prgLine, 4);
    EXPECT_EQ(X(), 12.0);
    EXPECT_EQ(runStopRows(), (std::vector<TapeRow>{kRun, kStop, kStop}));
}

TEST_F(ProgramRunTest, PauseShowsXThenResumes)
{
    loadProgram({"1", "43|31", "2"});
    Key31();
    RSTimer_Action();
    RSTimer_Action();  // PSE
    EXPECT_TRUE(bPause);
    EXPECT_TRUE(face.pauseTimerOn);
    EXPECT_EQ(face.pauseTimerStarts, 1);
    EXPECT_TRUE(face.displayVisible);
    // While paused, the face shows the ordinary display line in place of the running text.
    EXPECT_EQ(face.drawn.back(), dspLine);
    EXPECT_EQ(sound.played.back().first, 2);

    for (int tick = 0; tick < 20; ++tick)  // 2 s of ticks
        RSTimer_Action();
    EXPECT_EQ(prgLine, 3);
    EXPECT_TRUE(face.displayVisible);
    EXPECT_EQ(face.pauseTimerStarts, 1);

    PSETimer_Action();
    EXPECT_FALSE(bPause);
    EXPECT_FALSE(face.pauseTimerOn);
    EXPECT_EQ(face.drawn.back(), "  RUNNIN9  ");
    RSTimer_Action();
    // The pause has closed the entry of 1, so the digit 2 starts a new number and lifts 1 into Y;
    // without that X would be 12.
    EXPECT_EQ(X(), 2.0);
    EXPECT_EQ(Y(), 1.0);
}

// The stop request comes while bPause is still set. The tick in between must leave the timer on,
// and only the tick after the pause closes the run. prgLine 2 shows that the step 1 was not run.
TEST_F(ProgramRunTest, KeyPressedDuringAPauseStopsAfterIt)
{
    loadProgram({"43|31", "1"});
    Key31();
    RSTimer_Action();
    bPrgRun = false;  // what any key-down does during a run
    RSTimer_Action();
    EXPECT_TRUE(face.runTimerOn);
    PSETimer_Action();
    RSTimer_Action();
    expectIdle();
    EXPECT_EQ(prgLine, 2);
}

TEST_F(ProgramRunTest, FailedStepStopsAtTheNextTickAndIsReportedThereOnce)
{
    printing();
    loadProgram({"1", "36", "0", "10", "1"});  // 1 ENTER 0 ÷ 1
    // Leaves n 10, i 5 and PMT -100 in the financial registers for the solve at the end; the
    // closing R/S starts the program.
    keys("10 n 5 i 100 CHS PMT 0 FV R/S");
    // What the face had done by the time the report was shown.
    struct WitnessDialogs : RecordingDialogs {
        const RecordingFace* face = nullptr;
        int updatesWhenShown = -1;
        bool visibleWhenShown = false;
        void showError(const std::string& message) override
        {
            RecordingDialogs::showError(message);
            updatesWhenShown = face->updates;
            visibleWhenShown = face->displayVisible;
        }
    } witness;
    witness.face = &face;
    Global_Variables::objDialogs = &witness;
    // The fourth tick runs the failing division and the fifth stops the run and shows the report.
    EXPECT_EQ(tickUntilStopped(), 5);
    expectIdle();
    EXPECT_EQ(prgLine, 5);
    EXPECT_EQ(X(), 0.0);
    const std::vector<std::string> report{"ERROR: '÷' operation\nDivision by 0.0"};
    EXPECT_EQ(witness.errors, report);
    EXPECT_FALSE(Global_Variables::bError);
    // The report follows the stop line, on a display already renewed and visible.
    ASSERT_GE(tape.rows.size(), 2u);
    EXPECT_EQ(tape.rows[tape.rows.size() - 2], kStop);
    EXPECT_EQ(tape.rows.back(), (TapeRow{"*ERROR: '÷' operation*", ""}));
    EXPECT_EQ(witness.updatesWhenShown, face.updates);
    EXPECT_TRUE(witness.visibleWhenShown);

    // The next keys start with no report pending: the TVM keys store and solve.
    keys("FV PV");
    EXPECT_EQ(witness.errors, report);
    EXPECT_NEAR(Fin->PV, 772.17, 0.005);
    EXPECT_EQ(X(), Fin->PV);
}

TEST_F(ProgramRunTest, RunningPastTheLastLineStopsThere)
{
    PrgLst[999] = "36";
    prgLine = 999;
    Key31();
    EXPECT_EQ(tickUntilStopped(), 2);
    expectIdle();
    EXPECT_EQ(prgLine, 1000);

    Key31();
    EXPECT_EQ(tickUntilStopped(), 1);
    EXPECT_EQ(prgLine, 1000);

    // The running state is set directly here to try a negative line; one tick closes the run and
    // brings prgLine back to 0.
    bPrgRun = true;
    face.runTimerOn = true;
    prgLine = -5;
    RSTimer_Action();
    expectIdle();
    EXPECT_EQ(prgLine, 0);
}

TEST_F(ProgramRunTest, FastRunFinishesWithinOneTick)
{
    Settings_Vars::bFast = true;
    loadProgram({"5", "36", "3", "20"});
    Key31();
    // One tick runs the four steps and meets the empty line; closing the run is still left to the
    // next tick.
    RSTimer_Action();
    EXPECT_EQ(X(), 15.0);
    EXPECT_FALSE(bPrgRun);
    RSTimer_Action();
    expectIdle();
}

TEST_F(ProgramRunTest, FastRunStopsThroughRunStopOnErrorAndAtTheEnd)
{
    Settings_Vars::bFast = true;
    printing();
    struct Case {
        std::int64_t line;
        const char* step;
    };
    // A failed step or the end of memory makes the loop call R/S; an R/S step on the
    // last line has stopped the run already and is not followed by another R/S.
    for (const Case& c : {Case{1, "17"}, Case{999, "36"}, Case{999, "31"}}) {
        tape.rows.clear();
        // The first case leaves an error behind, which must not reach the next one.
        Global_Variables::bError = false;
        PrgLst[static_cast<std::size_t>(c.line)] = c.step;
        prgLine = c.line;
        Key31();
        // One tick for the run and one to close it, whichever way the run ended.
        EXPECT_EQ(tickUntilStopped(), 2) << c.step;
        expectIdle();
        EXPECT_EQ(runStopRows(), (std::vector<TapeRow>{kRun, kStop, kStop})) << c.step;
    }
}

TEST_F(ProgramRunTest, FastRunPausesInsideItsTick)
{
    Settings_Vars::bFast = true;
    loadProgram({"1", "43|31", "2"});
    Key31();
    RSTimer_Action();
    EXPECT_TRUE(bPause);
    EXPECT_EQ(prgLine, 3);
    EXPECT_EQ(face.pauseTimerStarts, 1);
}

// 1 STO + 1 GTO 001: R1 counts the rounds.
void loadEndlessLoop() { loadProgram({"1", "44|40|1", "43|33|001"}); }

TEST_F(ProgramRunTest, EndlessFastRunGoesOnInSlicesBetweenTicks)
{
    Settings_Vars::bFast = true;
    loadEndlessLoop();
    Key31();
    RSTimer_Action();  // returns: the tick is one slice
    EXPECT_TRUE(bPrgRun);
    EXPECT_TRUE(ProgramRun::fastRunGoesOn());
    EXPECT_FALSE(face.displayVisible);
    double rounds = StoReg[1];
    EXPECT_GT(rounds, 0.0);
    // Counts of drawing calls after the first tick; the slices below must not raise them.
    const std::size_t drawn = face.drawn.size();
    const int updates = face.updates;

    for (int slice = 0; slice < 3; ++slice) {
        ProgramRun::FastSlice_Action();
        EXPECT_GT(StoReg[1], rounds);
        rounds = StoReg[1];
    }
    EXPECT_FALSE(face.displayVisible) << "only the tick blinks";
    EXPECT_TRUE(face.runTimerOn);
    EXPECT_EQ(face.drawn.size(), drawn);
    EXPECT_EQ(face.updates, updates);

    bPrgRun = false;  // a key press between slices
    EXPECT_FALSE(ProgramRun::fastRunGoesOn());
    // With bPrgRun false a slice may neither run a step nor move the line; closing the run is the
    // tick's work.
    const std::int64_t line = prgLine;
    ProgramRun::FastSlice_Action();
    EXPECT_EQ(StoReg[1], rounds) << "no step after the key";
    EXPECT_EQ(prgLine, line);
    RSTimer_Action();
    expectIdle();
}

// The slices carry a fast run only: with the setting off, or during a pause, they do
// nothing and the next tick goes on at normal speed.
TEST_F(ProgramRunTest, SlicesRunOnlyAFastRunThatIsNotPaused)
{
    loadProgram({"1", "2", "43|31", "3", "4"});
    Key31();
    RSTimer_Action();
    EXPECT_FALSE(ProgramRun::fastRunGoesOn());
    ProgramRun::FastSlice_Action();
    EXPECT_EQ(prgLine, 2);

    // The setting is read while the run goes on, so a run begun at normal speed can continue in
    // slices.
    Settings_Vars::bFast = true;
    ProgramRun::FastSlice_Action();  // 2, then the pause
    EXPECT_TRUE(bPause);
    EXPECT_EQ(prgLine, 4);
    EXPECT_EQ(face.pauseTimerStarts, 1);
    EXPECT_TRUE(face.displayVisible);
    EXPECT_EQ(face.drawn.back(), dspLine);
    EXPECT_EQ(sound.played.back().first, 2);
    EXPECT_FALSE(ProgramRun::fastRunGoesOn());
    ProgramRun::FastSlice_Action();
    RSTimer_Action();
    EXPECT_EQ(prgLine, 4);

    PSETimer_Action();
    EXPECT_TRUE(ProgramRun::fastRunGoesOn());
    Settings_Vars::bFast = false;
    RSTimer_Action();
    EXPECT_EQ(prgLine, 5) << "one step a tick again";
    EXPECT_EQ(tickUntilStopped(), 3);
    expectIdle();
    // The pause separates the digits into two numbers, 12 before it and 34 after it.
    EXPECT_EQ(X(), 34.0);
    EXPECT_EQ(Y(), 12.0);
}

// A face whose display calls fire the run timer again, as a toolkit pumping events would.
class ReenteringFace : public RecordingFace {
public:
    int visibilityChanges = 0;
    int depth = 0;
    void setDisplayVisible(bool visible) override
    {
        RecordingFace::setDisplayVisible(visible);
        ++visibilityChanges;
        // The depth limit makes a nested tick that does run a step show up as a wrong count
        // instead of recursing without end.
        if (depth < 3) {
            ++depth;
            RSTimer_Action();
            ProgramRun::FastSlice_Action();
            --depth;
        }
    }
};

TEST_F(ProgramRunTest, TickNeverReentersItself)
{
    ReenteringFace reentering;
    Global_Variables::objCalc = &reentering;
    for (bool fast : {false, true}) {
        Settings_Vars::bFast = fast;
        // Both counters start from zero for each speed, as the same face serves both passes.
        reentering.visibilityChanges = 0;
        reentering.pauseTimerStarts = 0;
        loadProgram({"43|31", "1"});
        prgLine = 0;
        Key31();
        RSTimer_Action();
        // Only the PSE step has run; a nested tick or slice that got through would have moved the
        // line on.
        EXPECT_EQ(prgLine, 2) << "fast " << fast;
        EXPECT_EQ(reentering.visibilityChanges, 2);  // the blink and the pause
        EXPECT_EQ(reentering.pauseTimerStarts, 1);
        PSETimer_Action();
        bPrgRun = false;
        // Closes the run, so the second pass does not begin with the timer still on.
        RSTimer_Action();
    }
}

}  // namespace
