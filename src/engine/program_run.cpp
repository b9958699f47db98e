#include "engine/program_run.h"

#include <chrono>

#include "engine/calculator.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/program_exec.h"
#include "engine/settings_vars.h"

namespace ProgramRun {

namespace {

// A fast run hands the thread back after this long and the face posts the next
// slice at once: a key press, which clears bPrgRun, and the repaints are taken well
// within a frame, while the steps still fill the thread.
constexpr auto kFastSlice = std::chrono::milliseconds(5);

bool lineOutOfMemory()
{
    return Calculator::prgLine > Global_Variables::maxlistsize || Calculator::prgLine < 0;
}

void stopRun()
{
    Global_Methods::printTape("[ R/S ]->STOP", "");
    Calculator::EndOfEditing();
    Global_Methods::PlaySound(2);
    Global_Variables::objCalc->stopRunTimer();
    Global_Variables::objCalc->UpdateDisplay();
    Global_Variables::objCalc->setDisplayVisible(true);
    // Shown here, not at the next key release, so the next key starts with no report.
    if (Global_Variables::bError)
        Global_Methods::ShowErrorMessage();
}

void runFast()
{
    const auto deadline = std::chrono::steady_clock::now() + kFastSlice;
    while (!Calculator::bPause && Calculator::bPrgRun) {
        Calculator::ExecuteCommand();
        if (Calculator::bPrgRun && (Global_Variables::bError || lineOutOfMemory()))
            Calculator::Key31();
        if (std::chrono::steady_clock::now() >= deadline)
            break;
    }
}

void startPause()
{
    Global_Methods::PlaySound(2);
    Global_Variables::objCalc->DspNumber(Calculator::dspLine);
    Global_Variables::objCalc->setDisplayVisible(true);
    Global_Variables::objCalc->startPauseTimer();
}

bool inTick = false;

class TickGuard {
public:
    TickGuard() { inTick = true; }
    ~TickGuard() { inTick = false; }
    TickGuard(const TickGuard&) = delete;
    TickGuard& operator=(const TickGuard&) = delete;
};

}  // namespace

bool fastRunGoesOn() { return Settings_Vars::bFast && Calculator::bPrgRun && !Calculator::bPause; }

void FastSlice_Action()
{
    if (inTick || !fastRunGoesOn())
        return;
    const TickGuard guard;
    runFast();
    if (Calculator::bPause)
        startPause();
}

void RSTimer_Action()
{
    // A face call made inside a tick may let the timer fire again; that nested tick
    // must not run steps of its own.
    if (inTick || Calculator::bPause)
        return;
    const TickGuard guard;

    ICalcFace* face = Global_Variables::objCalc;
    face->setDisplayVisible(!face->isDisplayVisible());

    if (Global_Variables::bError) {
        Calculator::bPrgRun = false;
    } else if (Calculator::prgLine > Global_Variables::maxlistsize) {
        Calculator::bPrgRun = false;
    } else if (Calculator::prgLine < 0) {
        Calculator::bPrgRun = false;
        Calculator::prgLine = 0;
    }
    if (!Calculator::bPrgRun)
        return stopRun();

    if (Settings_Vars::bFast)
        runFast();
    else
        Calculator::ExecuteCommand();

    if (Calculator::bPause)
        startPause();
}

void PSETimer_Action()
{
    Calculator::bPause = false;
    Global_Variables::objCalc->stopPauseTimer();
    Global_Variables::objCalc->DspNumber("  RUNNIN9  ");
}

}  // namespace ProgramRun
