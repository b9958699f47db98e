#include <benchmark/benchmark.h>

#include "bench_state.h"

#include "engine/calculator.h"
#include "engine/global_variables.h"
#include "engine/settings_vars.h"
#include "financial/tvm_keys.h"

static void setRegisters(double n, double i, double pv, double pmt, double fv)
{
    TvmBrain& fin = *Calculator::Fin;
    fin.N = n;
    fin.xI = i;
    fin.PV = pv;
    fin.PMT = pmt;
    fin.FV = fv;
    Global_Variables::bError = false;
}

// The rate of a 30-year mortgage, found by bisection.
static void BM_TvmSolveRate(benchmark::State& state)
{
    resetCalculator();
    Settings_Vars::bDecPer = state.range(0) != 0;
    TvmBrain& fin = *Calculator::Fin;
    for (auto _ : state) {
        setRegisters(360, 0, 100000, -599.55, 0);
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
        setRegisters(2, 50, -100, 230, -362);
        fin.CalcI();
        benchmark::DoNotOptimize(fin.xI);
    }
}
BENCHMARK(BM_TvmSolveRateByScan);

// f AMORT over the largest count of periods it takes: one step per period.
static void amortizeMostPeriods(benchmark::State& state, double i, double pv, double pmt)
{
    resetCalculator();
    TvmBrain& fin = *Calculator::Fin;
    for (auto _ : state) {
        setRegisters(0, i, pv, pmt, 0);
        Calculator::Stk[1] = 100000;
        Calculator::Key4211();
        benchmark::DoNotOptimize(fin.PV);
    }
}

static void BM_AmortizeMostPeriods(benchmark::State& state) { amortizeMostPeriods(state, 0.5, 100000, -600); }
BENCHMARK(BM_AmortizeMostPeriods)->Unit(benchmark::kMillisecond);

// A payment far below the interest: the balance grows to the top of the double range.
static void BM_AmortizeGrowingBalance(benchmark::State& state) { amortizeMostPeriods(state, 0.69, 1000, -1); }
BENCHMARK(BM_AmortizeGrowingBalance)->Unit(benchmark::kMillisecond);

// A balance of 1e99 and up, where every rounding meets a long integer part.
static void BM_AmortizeHugeBalance(benchmark::State& state) { amortizeMostPeriods(state, 0.69, 1e99, -1); }
BENCHMARK(BM_AmortizeHugeBalance)->Unit(benchmark::kMillisecond);
