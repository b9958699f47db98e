#include <benchmark/benchmark.h>

#include "bench_state.h"

#include "engine/calculator.h"
#include "engine/program_exec.h"
#include "engine/program_run.h"
#include "engine/settings_vars.h"

namespace {

// One step through the step table and its handler: a jump to its own line.
void BM_ExecuteCommandStep(benchmark::State& state)
{
    resetCalculator();
    Calculator::PrgLst[1] = "43|33|001";
    Calculator::prgLine = 1;
    Calculator::bPrgRun = true;
    for (auto _ : state) {
        Calculator::ExecuteCommand();
        benchmark::DoNotOptimize(Calculator::prgLine);
    }
}
BENCHMARK(BM_ExecuteCommandStep);

// A 100-step program (1, then ENTER + pairs, then R/S) run fast from R/S to the stop.
void BM_Run100StepProgram(benchmark::State& state)
{
    resetCalculator();
    Settings_Vars::bFast = true;
    Calculator::PrgLst[1] = "1";
    for (int line = 2; line < 100; line += 2) {
        Calculator::PrgLst[static_cast<std::size_t>(line)] = "36";
        Calculator::PrgLst[static_cast<std::size_t>(line + 1)] = "40";
    }
    Calculator::PrgLst[100] = "31";
    for (auto _ : state) {
        Calculator::Stk.fill(0.0);
        Calculator::prgLine = 0;
        Calculator::Key31();
        while (Calculator::bPrgRun)
            ProgramRun::RSTimer_Action();
        ProgramRun::RSTimer_Action();
        benchmark::DoNotOptimize(Calculator::Stk[1]);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_Run100StepProgram);

}  // namespace
