// The panels' hot paths: the memory panel's renewal after every key, a tape line on
// a long tape, the tape file at its largest, and the keys that meet a program step
// of megabytes with the tape shown beside the face.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <string>

#include "../../tests/core/key_helper.h"
#include "engine/calculator.h"
#include "engine/global_variables.h"
#include "engine/settings_vars.h"
#include "face/calc_container.h"
#include "gui/global_variables_gui.h"
#include "gui_bench.h"
#include "panels/memory_container.h"
#include "panels/tape_container.h"

namespace {

void fillMemory()
{
    GuiBench::resetState();
    for (int i = 0; i < Calculator::kRegisterCount; ++i)
        Calculator::StoReg[std::size_t(i)] = 1234.5678 * (i + 1);
    for (int line = 1; line < Calculator::kProgramLines; ++line)
        Calculator::PrgLst[std::size_t(line)] = line % 3 ? "45|1" : "43|33|012";
    Calculator::Stk = {1, 2, 3, 4, 5};
}

void BM_MemoryRefreshFull(benchmark::State& state)
{
    fillMemory();
    MemoryContainer panel;
    panel.Event_Open();
    panel.show();
    for (auto _ : state) {
        Calculator::Stk[1] += 1;  // a key changed X
        panel.refresh();
    }
}
BENCHMARK(BM_MemoryRefreshFull)->Unit(benchmark::kMicrosecond);

// The worst case: every program line holds a new step.
void BM_MemoryRefreshNewProgram(benchmark::State& state)
{
    fillMemory();
    MemoryContainer panel;
    panel.Event_Open();
    panel.show();
    bool flip = false;
    for (auto _ : state) {
        state.PauseTiming();
        flip = !flip;
        for (int line = 1; line < Calculator::kProgramLines; ++line)
            Calculator::PrgLst[std::size_t(line)] = flip ? "42|13" : "43|33|012";
        state.ResumeTiming();
        panel.refresh();
    }
}
BENCHMARK(BM_MemoryRefreshNewProgram)->Unit(benchmark::kMicrosecond);

void fillTape(TapeContainer& tape, int rows)
{
    for (int i = 0; i < rows; ++i)
        tape.PrintKey("[ + ] =", " 15.00");
}

void BM_PrintKeyOnAFullTape(benchmark::State& state)
{
    GuiBench::resetState();
    Settings_Vars::bEffSnd = false;
    TapeContainer tape;
    tape.resize(250, 720);
    tape.show();
    fillTape(tape, int(state.range(0)));
    for (auto _ : state)
        tape.PrintKey("[ ENTER ]", " 12.00");
}
BENCHMARK(BM_PrintKeyOnAFullTape)->Arg(1000)->Arg(99000)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_TapeSaveAndLoad(benchmark::State& state)
{
    GuiBench::resetState();
    QTemporaryDir folder;
    Global_Variables::AppFolder = folder.path() + "/";
    Settings_Vars::bEffSnd = false;
    TapeContainer tape;
    fillTape(tape, 100000);
    for (auto _ : state) {
        if (state.range(0) == 0) {
            tape.Event_Close();
        } else {
            state.PauseTiming();
            tape.Event_Close();
            state.ResumeTiming();
            tape.Event_Open();
        }
    }
}
BENCHMARK(BM_TapeSaveAndLoad)->Arg(0)->Arg(1)->ArgNames({"load"})->Unit(benchmark::kMillisecond);

// The face at the medium scale and the tape beside it, both shown and installed, with
// a step of 4 MB on line 1 (a memory file holds up to 4 MiB) and program mode on.
struct HugeStepWindow {
    std::unique_ptr<CalcContainer> face;
    std::unique_ptr<TapeContainer> tape;

    explicit HugeStepWindow(bool trace)
    {
        GuiBench::resetState();
        Settings_Vars::bEffSnd = false;
        Settings_Vars::bClickSnd = false;
        Settings_Vars::bTrace = trace;
        Global_Variables::bPrint = trace;
        Global_Variables::scrScale = 0.4;
        face = std::make_unique<CalcContainer>();
        Global_Variables::objCalc = face.get();
        face->resize(static_cast<int>(std::trunc(2400 * 0.4)), static_cast<int>(std::trunc(1400 * 0.4)));
        face->UpdateLayout();
        face->show();
        face->Event_Open();
        tape = std::make_unique<TapeContainer>();
        Global_Variables::objTape = tape.get();
        tape->resize(250, 560);
        tape->show();
        Calculator::PrgLst[1] = std::string(4'000'000, '|');
        Calculator::PrgLst[2] = "36";
        Calculator::bPrgMode = true;
        face->UpdateDisplay();
        QApplication::processEvents();
    }
    ~HugeStepWindow() { Global_Variables::installNullInterfaces(); }
    HugeStepWindow(const HugeStepWindow&) = delete;
    HugeStepWindow& operator=(const HugeStepWindow&) = delete;

    // A press and release on the face, then whatever the window paints after it.
    void press(const char* label) const
    {
        const int key = KeyHelper::keyIndex(label);
        face->kbdDown(key);
        face->kbdUp(key);
        QApplication::processEvents();
    }
};

// SST from line 0 onto the step: with trace on it also prints the step's tape line.
void BM_HugeStepWindowSst(benchmark::State& state)
{
    const HugeStepWindow window(state.range(0) != 0);
    for (auto _ : state) {
        Calculator::prgLine = 0;
        window.press("SST");
    }
    if (Calculator::prgLine != 1)
        state.SkipWithError("SST did not reach the step");
}
BENCHMARK(BM_HugeStepWindowSst)->Arg(0)->Arg(1)->ArgNames({"trace"})->Unit(benchmark::kMillisecond);

// The key after it. Trace off: g, in program mode on the step's line, which leaves the
// display line as it is. Trace on: ENTER in run mode, a printing key with the step's
// tape line in view (put there, untimed, by SST and P/R).
void BM_HugeStepWindowNextKey(benchmark::State& state)
{
    const bool trace = state.range(0) != 0;
    const HugeStepWindow window(trace);
    Calculator::prgLine = 0;
    window.press("SST");
    for (auto _ : state) {
        if (trace) {
            state.PauseTiming();
            window.press("f");
            window.press("P/R");  // out of program mode
            window.press("1");
            state.ResumeTiming();
        }
        window.press(trace ? "ENTER" : "g");
        if (trace) {
            state.PauseTiming();
            window.press("f");
            window.press("P/R");
            Calculator::prgLine = 0;
            window.press("SST");
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_HugeStepWindowNextKey)->Arg(0)->Arg(1)->ArgNames({"trace"})->Unit(benchmark::kMillisecond);

}  // namespace
