// The panels' hot paths: the memory panel's renewal after every key, a tape line on
// a long tape, and the tape file at its largest.
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "engine/calculator.h"
#include "engine/settings_vars.h"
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

}  // namespace
