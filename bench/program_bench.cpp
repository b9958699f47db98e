#include <benchmark/benchmark.h>

#include "bench_state.h"

#include "engine/calculator.h"
#include "engine/global_variables.h"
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

// One fast-run tick of a program that never stops: 1 STO + 1 GTO 001.
void BM_FastRunTickOfALoop(benchmark::State& state)
{
    resetCalculator();
    Settings_Vars::bFast = true;
    Calculator::PrgLst[1] = "1";
    Calculator::PrgLst[2] = "44|40|1";
    Calculator::PrgLst[3] = "43|33|001";
    Calculator::Key31();
    for (auto _ : state)
        ProgramRun::RSTimer_Action();
    state.counters["steps"] =
        benchmark::Counter(3 * Calculator::StoReg[1], benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FastRunTickOfALoop)->Unit(benchmark::kMillisecond);

// The first fast-run tick of a program of 999 f IRR steps, each over 99 groups of 99
// flows.
void BM_FastRunTickOf999Irr(benchmark::State& state)
{
    resetCalculator();
    Settings_Vars::bFast = true;
    Calculator::StoReg[0] = -2500;
    for (std::size_t j = 1; j <= 99; ++j) {
        Calculator::StoReg[j] = 100;
        Calculator::Nj[j] = 99;
    }
    Calculator::Fin->N = 99;
    for (std::size_t line = 1; line <= 999; ++line)
        Calculator::PrgLst[line] = "42|15";
    std::int64_t steps = 0;
    for (auto _ : state) {
        Global_Variables::bError = false;
        Calculator::prgLine = 1;
        Calculator::bPrgRun = true;
        ProgramRun::RSTimer_Action();
        steps += Calculator::prgLine > 1 ? Calculator::prgLine - 1 : 999;
    }
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FastRunTickOf999Irr)->Unit(benchmark::kMillisecond);

}  // namespace
