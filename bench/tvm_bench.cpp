#include <benchmark/benchmark.h>

#include "bench_state.h"

#include "engine/calculator.h"
#include "engine/global_variables.h"
#include "engine/settings_vars.h"

// The rate of a 30-year mortgage: every solve runs the whole bisection.
static void BM_TvmSolveRate(benchmark::State& state)
{
    resetCalculator();
    Settings_Vars::bDecPer = state.range(0) != 0;
    TvmBrain& fin = *Calculator::Fin;
    for (auto _ : state) {
        fin.N = 360;
        fin.xI = 0;
        fin.PV = 100000;
        fin.PMT = -599.55;
        fin.FV = 0;
        Global_Variables::bError = false;
        fin.CalcI();
        benchmark::DoNotOptimize(fin.xI);
    }
}
BENCHMARK(BM_TvmSolveRate)->ArgName("decimalPeriods")->Arg(0)->Arg(1);

// No bracket from the probes: the upward scan runs before the bisection.
static void BM_TvmSolveRateByScan(benchmark::State& state)
{
    resetCalculator();
    TvmBrain& fin = *Calculator::Fin;
    for (auto _ : state) {
        fin.N = 2;
        fin.xI = 50;
        fin.PV = -100;
        fin.PMT = 230;
        fin.FV = -362;
        Global_Variables::bError = false;
        fin.CalcI();
        benchmark::DoNotOptimize(fin.xI);
    }
}
BENCHMARK(BM_TvmSolveRateByScan);
